// SPDX-License-Identifier: MIT
#pragma once

#include <QMutex>
#include <QString>

namespace brelloq {

// One block of memory for the pixels of a group of decoded pictures, taken in one piece the
// first time any of it is needed. On Linux it is backed by huge pages where the system offers
// them, which spares the decoders tens of thousands of page faults. Safe to use from several
// threads at once.
class PixelArena
{
public:
    explicit PixelArena(qsizetype bytes) : m_size(bytes) {}
    ~PixelArena();
    PixelArena(const PixelArena &) = delete;
    PixelArena &operator=(const PixelArena &) = delete;

    // The memory at `offset`, or nullptr when the block cannot be had; error() then says why.
    uchar *at(qsizetype offset);
    QString error() const;
    bool holds(const uchar *pixels) const;

private:
    bool allocateLocked();

    mutable QMutex m_mutex;
    const qsizetype m_size;
    bool m_tried = false;
    void *m_block = nullptr; // as allocated
    qsizetype m_blockSize = 0;
    uchar *m_data = nullptr; // aligned within the block
};

} // namespace brelloq
