// SPDX-License-Identifier: MIT
#include "pixelarena.h"

#include <cstdlib>

#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#endif

namespace brelloq {

namespace {

// A transparent huge page on x86-64 and most other Linux systems; the block is aligned to it
// so that every page of it can be one.
constexpr quintptr hugePageBytes = 2 * 1024 * 1024;

} // namespace

PixelArena::~PixelArena()
{
    if (!m_block)
        return;
#if defined(Q_OS_UNIX)
    munmap(m_block, size_t(m_blockSize));
#else
    std::free(m_block);
#endif
}

bool PixelArena::allocateLocked()
{
    if (m_tried)
        return m_data != nullptr;
    m_tried = true;
    if (m_size <= 0)
        return false;
#if defined(Q_OS_UNIX)
    // A block smaller than a huge page gains nothing from being aligned to one.
    const bool huge = m_size >= qsizetype(hugePageBytes);
    m_blockSize = m_size + (huge ? qsizetype(hugePageBytes) : 0);
    void *block = mmap(nullptr, size_t(m_blockSize), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return false;
    m_block = block;
    m_data = static_cast<uchar *>(block);
    if (huge) {
        m_data =
            reinterpret_cast<uchar *>((quintptr(block) + hugePageBytes - 1) & ~(hugePageBytes - 1));
#if defined(MADV_HUGEPAGE)
        // Advice only: where huge pages are off, the block simply stays in small pages.
        madvise(m_data, size_t(m_size), MADV_HUGEPAGE);
#endif
    }
#else
    m_blockSize = m_size;
    m_block = std::malloc(size_t(m_size));
    m_data = static_cast<uchar *>(m_block);
#endif
    return m_data != nullptr;
}

uchar *PixelArena::at(qsizetype offset)
{
    QMutexLocker locker(&m_mutex);
    return allocateLocked() ? m_data + offset : nullptr;
}

QString PixelArena::error() const
{
    QMutexLocker locker(&m_mutex);
    if (!m_tried || m_data)
        return {};
    return QStringLiteral("There is not enough memory for the pictures (%1 MB).")
        .arg(double(m_size) / (1024 * 1024), 0, 'f', 1);
}

bool PixelArena::holds(const uchar *pixels) const
{
    QMutexLocker locker(&m_mutex);
    return m_data && pixels >= m_data && pixels < m_data + m_size;
}

} // namespace brelloq
