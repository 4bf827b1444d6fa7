// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>

namespace picturedraw {

// The standard distributions differ between library versions; the pictures must not. Nor may
// they depend on the compiler: a call's arguments are evaluated in an order of its choosing, so
// two draws never share one call, each is a statement of its own.
class SeededRandom
{
public:
    explicit SeededRandom(std::uint64_t seed) : m_state(seed) {}
    explicit SeededRandom(const QString &key) : m_state(hashKey(key)) {}

    std::uint64_t next()
    {
        // splitmix64
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Integer in [low, high].
    int range(int low, int high)
    {
        if (high <= low)
            return low;
        const auto span = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<int>(next() % span);
    }

    // Real in [low, high), derived from integers only.
    double real(double low, double high)
    {
        const double unit = static_cast<double>(next() >> 11) / 9007199254740992.0;
        return low + (high - low) * unit;
    }

    bool chance(int percent) { return range(0, 99) < percent; }

private:
    static std::uint64_t hashKey(const QString &key)
    {
        std::uint64_t hash = 0xCBF29CE484222325ULL; // FNV-1a
        for (const QChar c : key) {
            hash ^= c.unicode();
            hash *= 0x100000001B3ULL;
        }
        return hash;
    }

    std::uint64_t m_state;
};

} // namespace picturedraw
