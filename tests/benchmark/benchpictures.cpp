// SPDX-License-Identifier: MIT
#include "benchpictures.h"

#include "picturestore.h"
#include "windowlayout.h"

#include <QResource>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <sched.h>

namespace brelloq::bench {

namespace {

// Looks the item up in the first stored layout entry of the given family; an array without an
// entry counts as showing nothing.
bool visibleAsStored(ControlFamily array, int item)
{
    for (const PictureArrayLayout &layout : WindowLayout::pictureArrays()) {
        if (layout.family == array)
            return std::count(layout.visibleItems.begin(), layout.visibleItems.end(), item) > 0;
    }
    return false;
}

// Leaves out a row whose owner text does not parse. Boards and phones belong to control arrays, so
// their item number decides; the card, the banner and the icon stand alone and always count.
bool inFirstView(const PictureRow &row)
{
    const std::optional<Owner> owner = PictureCatalogue::parseOwner(row.owner);
    if (!owner)
        return false;
    switch (owner->kind) {
    case Owner::Kind::Board:
        return visibleAsStored(ControlFamily::Image1, owner->item);
    case Owner::Kind::Phone:
        return visibleAsStored(ControlFamily::Image2, owner->item);
    case Owner::Kind::Card:
    case Owner::Kind::Banner:
    case Owner::Kind::Icon:
        return true;
    }
    return false;
}

QImage decodeBuiltIn(const PictureRow &row)
{
    const QResource resource(QStringLiteral(":/pictures/") + row.file);
    // An uncompressed resource is wrapped without a copy, so the byte array points into the
    // resource's own data and must not outlive it. A compressed one is unpacked into a buffer that
    // the byte array owns.
    const QByteArray bytes =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                      qsizetype(resource.size()))
            : resource.uncompressedData();
    return PictureStore::decodeOne(row, bytes);
}

} // namespace

QList<PictureRow> firstViewRows()
{
    QList<PictureRow> rows = PictureCatalogue::builtIn();
    rows.removeIf([](const PictureRow &row) { return !inFirstView(row); });
    return rows;
}

int usableProcessors()
{
    // Process id 0 asks about the calling thread. If the mask cannot be read, for instance because
    // it does not fit into cpu_set_t, one processor is assumed, so the pool gets at least one
    // thread.
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0)
        return 1;
    return std::max(1, CPU_COUNT(&cpus));
}

QList<QImage> decodeOnEveryProcessor(const QList<PictureRow> &rows)
{
    // A pool of its own, so that the thread count set here does not change the global pool's.
    QThreadPool pool;
    pool.setMaxThreadCount(usableProcessors());
    // A failure in a worker is carried to this thread as QUnhandledException; decoding each
    // row into an optional error keeps the PictureError itself.
    struct Result
    {
        QImage image;
        QString error;
    };
    // Blocks until the rows are done and keeps their order, so image i belongs to row i. If
    // several rows fail, the one thrown below is the first in row order, not the first in time.
    const QList<Result> results =
        QtConcurrent::blockingMapped(&pool, rows, [](const PictureRow &row) -> Result {
            try {
                return {decodeBuiltIn(row), {}};
            } catch (const PictureError &error) {
                return {{}, error.message()};
            }
        });
    QList<QImage> images;
    for (const Result &result : results) {
        if (!result.error.isEmpty())
            throw PictureError(result.error);
        images.append(result.image);
    }
    return images;
}

} // namespace brelloq::bench
