// SPDX-License-Identifier: MIT
#include "picturestore.h"

#include "picturecompleteness.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>
#include <QtConcurrent/QtConcurrentMap>

namespace brelloq {

namespace {

// Decodes the pictures that the index names and keeps them by owner. decode() fetches the bytes of
// each row, runs decodeRow() on them in parallel or in turn, and then gathers the results in row
// order on the calling thread. decodeRow() hands faults back as text in Decoded instead of
// throwing, so the first faulty row in index order decides the PictureError, whichever row
// finished first. A store is returned only when every row has decoded.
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
    // resourceBytes() returns an empty array for a resource that does not exist, so a missing file
    // is reported here too.
    if (bytes.isEmpty())
        return {{}, QStringLiteral("The %1 is empty.").arg(describe(row))};

    // The reader keeps a pointer to the buffer, so the buffer is declared first and outlives it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, PictureCatalogue::decoderFormat(row.format));
    // If this were true, the reader would ignore the format given above and choose a decoder from
    // the bytes alone.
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
    // The earlier check covered only the size claimed in the header; this one covers the pixels
    // actually produced.
    if (image.size() != row.size)
        return {{},
                QStringLiteral("The %1 decoded to %2 pixels, but the window expects %3.")
                    .arg(describe(row), sizeText(image.size()), sizeText(row.size))};

    // Opaque pictures in the screen's own format are drawn without conversion.
    if (!image.hasAlphaChannel())
        image.convertTo(QImage::Format_RGB32);
    return {image, {}};
}

QByteArray resourceBytes(const PictureRow &row)
{
    const QResource resource(QStringLiteral(":/pictures/") + row.file);
    if (!resource.isValid())
        return {};
    // Uncompressed data is wrapped without a copy: the array points at the registered resource
    // data, not into the local QResource object.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                       qsizetype(resource.size()));
    return resource.uncompressedData();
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
    // Under parallel decoding bytesOf is called from several threads at once, so it must allow
    // that. Capturing it by reference works because both branches finish before decode() goes on.
    const auto decodeOf = [&bytesOf](const PictureRow &row) {
        return decodeRow(row, bytesOf(row));
    };
    QList<Decoded> results;
    if (decoding == Decoding::Parallel) {
        // blockingMapped() keeps the order of its input, which lets the loop below pair results[n]
        // with rows[n].
        results = QtConcurrent::blockingMapped(rows, decodeOf);
    } else {
        for (const PictureRow &row : rows)
            results.append(decodeOf(row));
    }

    PictureStore store;
    for (qsizetype n = 0; n < rows.size(); ++n) {
        if (!results[n].error.isEmpty())
            throw PictureError(results[n].error);
        // Without this check insert() would silently replace the earlier picture of the same
        // owner.
        if (store.m_pictures.contains(rows[n].owner))
            throw PictureError(
                QStringLiteral("The picture index names %1 twice.").arg(rows[n].owner));
        store.m_pictures.insert(rows[n].owner, results[n].image);
    }
    return store;
}

PictureStore PictureStore::builtIn(Decoding decoding)
{
    return decode(PictureCatalogue::builtIn(), resourceBytes, decoding);
}

const QImage &PictureStore::picture(const QString &owner) const
{
    const auto found = m_pictures.constFind(owner);
    // An unknown owner throws instead of yielding an empty image. The returned reference points
    // into the store and must not outlive it.
    if (found == m_pictures.constEnd())
        throw PictureError(QStringLiteral("No picture is stored for %1.").arg(owner));
    return *found;
}

qsizetype PictureStore::pixelBytes() const
{
    // Counts the pixels as held in memory, not the file sizes: a 100x50 picture in RGB32 adds
    // 20000 bytes.
    qsizetype total = 0;
    for (const QImage &image : m_pictures)
        total += image.sizeInBytes();
    return total;
}

} // namespace brelloq
