// SPDX-License-Identifier: MIT
#include "expectedrules.h"

#include <array>

namespace expected {

namespace {

// Supplies the fixed data that the rules model and the tests look up: captions, board and phone
// numbers for the slots, the two-variant models and the opening photos. Everything hangs on the
// slot table, where a row's position gives its slot number, so rows cannot be reordered or
// inserted without changing what every later Option button means. The accessors return references
// to static tables, or caption lists built from them.
const Variants l7{7, 25, QStringLiteral("L7 - 1"), QStringLiteral("L7 - 2")};
const Variants v3i{10, 22, QStringLiteral("V3i - 1"), QStringLiteral("V3i - 2")};
// The slot number must match the row that carries the entry, here the 26th. Boards 22, 25 and 29
// appear in no row of the table; they are reached as second boards.
const Variants e1070{26, 29, QStringLiteral("E1070-1"), QStringLiteral("E1070-2")};

BrandModel model(const char *caption, int board, int phone)
{
    return {QString::fromLatin1(caption), {board, phone}};
}

const std::array<Slot, slotCount> &slotTable()
{
    // Built on the first call, copying l7, v3i and e1070, so that call belongs after static
    // initialisation. Motorola numbers are slot - 1 up to slot 22 and then diverge: V3x, slot 23,
    // has board 24 and phone 22. Sagem numbers are regular, slot + 34 and slot + 30. An empty pair
    // of braces leaves the optional unset.
    static const std::array<Slot, slotCount> table{{
        // clang-format off
        {model("A630",                          0,  0), model("My C1",          35, 31), {}},
        {model("C38x, C390",                    1,  1), model("My C2-2",        36, 32), {}},
        {model("C65x",                          2,  2), model("My C2-3",        37, 33), {}},
        {model("C975, C980",                    3,  3), model("My C3-2, C4-2",  38, 34), {}},
        {model("E398, E1",                      4,  4), model("My C3, C3b",     39, 35), {}},
        {model("L6",                            5,  5), model("My C4, C5w",     40, 36), {}},
        {model("L7",                            6,  6), model("My C5-2",        41, 37), l7},
        {model("U6",                            7,  7), model("My C5-2v",       42, 38), {}},
        {model("V3",                            8,  8), model("My C-2",         43, 39), {}},
        {model("V3i",                           9,  9), model("My X-8",         44, 40), v3i},
        {model("V30x, V40x, V50x, V525, V60x", 10, 10), model("My X3, X5",      45, 41), {}},
        {model("V330, V535, V54x, V55x, V620", 11, 11), model("My X3-2",        46, 42), {}},
        {model("V360",                         12, 12), model("My X4, SG322i",  47, 43), {}},
        {model("V535, V545, E550, V550, V620", 13, 13), model("My X6, X7, V65", 48, 44), {}},
        {model("V635",                         14, 14), model("My X5-2, V55",   49, 45), {}},
        {model("V80",                          15, 15), model("My Z55, Z5",     50, 46), {}},
        {model("V975, V1050",                  16, 16), model("VS1, VS2",       51, 47), {}},
        {model("V980",                         17, 17), model("Wonu S3",        52, 48), {}},
        {model("E1000",                        18, 18), {}, {}},
        {model("E375, E378i",                  19, 19), {}, {}},
        {model("V18x",                         20, 20), {}, {}},
        {model("V190",                         21, 21), {}, {}},
        {model("V3x",                          24, 22), {}, {}},
        {model("E770",                         23, 23), {}, {}},
        {model("V22x",                         27, 25), {}, {}},
        {model("E1070",                        28, 26), {}, e1070},
        {model("A1000",                        26, 24), {}, {}},
        {model("V557",                         30, 27), {}, {}},
        {model("V3r",                          31,  8), {}, {}},
        {model("V235",                         32, 28), {}, {}},
        {model("M1000",                        33, 29), {}, {}},
        {model("L2",                           34, 30), {}, {}},
        // clang-format on
    }};
    return table;
}

} // namespace

const Slot &slot(int number)
{
    // Slots count from 1 and the array from 0. A number outside 1 to 32 makes at() throw; 0 wraps
    // to a huge index and is caught the same way.
    return slotTable().at(std::size_t(number - 1));
}

const QList<int> &openingPhones()
{
    static const QList<int> phones{0, 4, 5, 6, 7, 8, 9};
    return phones;
}

const QList<Variants> &variantsInTestOrder()
{
    // The order is slots 10, 7 and 26, not ascending, so it should not be sorted.
    static const QList<Variants> order{v3i, l7, e1070};
    return order;
}

QStringList sagemCaptions()
{
    QStringList captions;
    // The bound matters because the Sagem model is dereferenced unchecked, and rows from 19 on
    // have none.
    for (int number = 1; number <= twoBrandSlotCount; ++number)
        captions << slot(number).sagem->caption;
    return captions;
}

QStringList motorolaCaptions()
{
    QStringList captions;
    for (int number = 1; number <= twoBrandSlotCount; ++number)
        captions << slot(number).motorola.caption;
    return captions;
}

} // namespace expected
