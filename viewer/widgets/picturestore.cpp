// SPDX-License-Identifier: MIT
#include "picturestore.h"

#include "picturecompleteness.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>

#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brelloq {

namespace {

struct Decoded
{
    QImage image;
    QString error;
};

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString describe(const PictureRow &row)
{
    return QStringLiteral("picture %1 (%2)").arg(row.owner, row.file);
}

Decoded decodeRow(const PictureRow &row, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {{}, QStringLiteral("The %1 is empty.").arg(describe(row))};

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, PictureCatalogue::decoderFormat(row.format));
    reader.setDecideFormatFromContent(false);

    // Read the header first, so that a picture claiming another size is refused before any
    // pixel memory is spent on it.
    const QSize claimed = reader.size();
    if (!claimed.isValid())
        return {
            {},
            QStringLiteral("The %1 is not a readable %2 picture: %3.")
                .arg(describe(row), QString::fromLatin1(reader.format()), reader.errorString())};
    if (claimed != row.size)
        return {{},
                QStringLiteral("The %1 is %2 pixels, but the window expects %3.")
                    .arg(describe(row), sizeText(claimed), sizeText(row.size))};

    // Qt's readers fill in a picture whose file is cut short, and call that a success.
    if (const QString missing = missingFromPicture(row.format, bytes); !missing.isEmpty())
        return {{}, QStringLiteral("The %1 is cut short: %2.").arg(describe(row), missing)};

    QImage image;
    if (!reader.read(&image))
        return {{},
                QStringLiteral("The %1 cannot be decoded: %2.")
                    .arg(describe(row), reader.errorString())};
    if (image.size() != row.size)
        return {{},
                QStringLiteral("The %1 decoded to %2 pixels, but the window expects %3.")
                    .arg(describe(row), sizeText(image.size()), sizeText(row.size))};

    // Opaque pictures in the screen's own format are drawn without conversion.
    if (!image.hasAlphaChannel())
        image.convertTo(QImage::Format_RGB32);
    return {image, {}};
}

// A built-in picture's bytes are read in place from the program image. Once it is decoded they
// are never read again, so their pages are given back rather than kept resident; being mapped
// from the program file, they would simply be read in again if ever touched.
void releaseResidentPages(const uchar *data, qint64 size)
{
#if defined(Q_OS_UNIX)
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto begin = (quintptr(data) + page - 1) & ~(page - 1);
    const auto end = (quintptr(data) + quintptr(size)) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

Decoded decodeResource(const PictureRow &row)
{
    const QResource resource(QStringLiteral(":/pictures/") + row.file);
    if (!resource.isValid())
        return decodeRow(row, {});
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return decodeRow(row, resource.uncompressedData());
    Decoded decoded =
        decodeRow(row, QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                               qsizetype(resource.size())));
    releaseResidentPages(resource.data(), resource.size());
    return decoded;
}

// The decoders' working memory, several megabytes in all, is freed but kept by the allocator
// for reuse. Nothing of that size is allocated again, so it is handed back to the system before
// the window allocates its own buffers.
void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

QList<Decoded> decodeRows(const QList<PictureRow> &rows,
                          const std::function<Decoded(const PictureRow &)> &decodeOf,
                          PictureStore::Decoding decoding)
{
    if (decoding == PictureStore::Decoding::Parallel) {
        // The calling thread decodes too. With it, the pool leaves one core to the main
        // thread, which builds the window in the meantime.
        QThreadPool pool;
        pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 2));
        return QtConcurrent::blockingMapped(&pool, rows, decodeOf);
    }
    QList<Decoded> results;
    for (const PictureRow &row : rows)
        results.append(decodeOf(row));
    return results;
}

// Throws for the first picture, in index order, that failed.
QHash<QString, PictureStore::Stored> collect(const QList<PictureRow> &rows,
                                             const QList<Decoded> &results)
{
    QHash<QString, PictureStore::Stored> pictures;
    for (qsizetype n = 0; n < rows.size(); ++n) {
        if (!results[n].error.isEmpty())
            throw PictureError(results[n].error);
        if (pictures.contains(rows[n].owner))
            throw PictureError(
                QStringLiteral("The picture index names %1 twice.").arg(rows[n].owner));
        pictures.insert(rows[n].owner, {results[n].image, rows[n].shows});
    }
    return pictures;
}

} // namespace

QImage PictureStore::decodeOne(const PictureRow &row, const QByteArray &bytes)
{
    Decoded decoded = decodeRow(row, bytes);
    if (!decoded.error.isEmpty())
        throw PictureError(decoded.error);
    return decoded.image;
}

PictureStore PictureStore::decode(const QList<PictureRow> &rows, const ByteSource &bytesOf,
                                  Decoding decoding)
{
    return PictureStore(collect(
        rows, decodeRows(
                  rows, [&bytesOf](const PictureRow &row) { return decodeRow(row, bytesOf(row)); },
                  decoding)));
}

PictureStore PictureStore::builtIn(Decoding decoding)
{
    const QList<PictureRow> rows = PictureCatalogue::builtIn();
    const QList<Decoded> results = decodeRows(rows, decodeResource, decoding);
    returnFreedMemory();
    return PictureStore(collect(rows, results));
}

const PictureStore::Stored &PictureStore::stored(const QString &owner) const
{
    const auto found = m_pictures.constFind(owner);
    if (found == m_pictures.constEnd())
        throw PictureError(QStringLiteral("No picture is stored for %1.").arg(owner));
    return *found;
}

qsizetype PictureStore::pixelBytes() const
{
    qsizetype total = 0;
    for (const Stored &picture : m_pictures)
        total += picture.image.sizeInBytes();
    return total;
}

} // namespace brelloq
