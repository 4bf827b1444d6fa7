// SPDX-License-Identifier: MIT
#include "viewerfont.h"

#include "error.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <QtEndian>

namespace brelloq {

namespace {

const auto storedFacePath = QStringLiteral(":/fonts/DejaVuSansCondensed.ttf");

// 10 pixels is the largest size at which the widest model names fit their slots.
constexpr int captionPixelSize = 10;

QByteArray storedFace()
{
    const QResource resource(storedFacePath);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    // The resource lies in the program image for as long as the program runs.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                   qsizetype(resource.size()));
}

// The 'head' table carries the face's checksum, version and dates: two faces with equal tables
// are the same file, whatever their names say. Read from the file's table directory rather than
// through a font made from it: on Windows each font made from data is registered with the system
// anew, and after some ten of them Wine makes no more.
QByteArray headOf(const QByteArray &face)
{
    const auto *bytes = reinterpret_cast<const uchar *>(face.constData());
    // After the 12-byte offset table, 16-byte records: tag, checksum, offset, length.
    constexpr qsizetype directory = 12, recordSize = 16;
    if (face.size() < directory)
        return {};
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = directory + i * recordSize;
        if (record + recordSize > face.size())
            return {};
        if (face.mid(record, 4) != "head")
            continue;
        const quint32 offset = qFromBigEndian<quint32>(bytes + record + 8);
        const quint32 length = qFromBigEndian<quint32>(bytes + record + 12);
        if (qsizetype(offset) + qsizetype(length) > face.size())
            return {};
        return face.mid(offset, length);
    }
    return {};
}

bool isStoredFace(const QRawFont &font, const QByteArray &stored)
{
    const QByteArray head = font.fontTable("head");
    return !head.isEmpty() && head == stored;
}

} // namespace

QString viewerFontFamily()
{
    return QStringLiteral("DejaVu Sans Condensed");
}

bool isDrawnInViewerFace(const QFont &font)
{
    return isStoredFace(QRawFont::fromFont(font), headOf(storedFace()));
}

QFont viewerFont()
{
    const QByteArray face = storedFace();
    if (face.isEmpty())
        throw ViewerError(
            QStringLiteral("The caption font %1 is missing from the program.").arg(storedFacePath));
    // The database keeps one face per family, foundry and style, the last registered. Listing
    // the system's faces first lets the stored one replace a system face that claims its family
    // from the same foundry, whichever start-up step would otherwise list them later.
    QFontDatabase::families();
    const int id = QFontDatabase::addApplicationFontFromData(face);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(viewerFontFamily()))
        throw ViewerError(
            QStringLiteral("The caption font %1 cannot be loaded.").arg(viewerFontFamily()));

    // A system face of the same family name from another foundry can be matched in place of the
    // stored one, depending on which was registered first; the database then lists the family
    // once per foundry, as "Family [Foundry]", and one of those names asks for the stored face.
    QStringList names{viewerFontFamily()};
    const QString qualified = viewerFontFamily() + QLatin1String(" [");
    for (const QString &listed : QFontDatabase::families()) {
        if (listed.startsWith(qualified))
            names << listed;
    }
    const QByteArray head = headOf(face);
    for (const QString &name : std::as_const(names)) {
        QFont font(name);
        font.setPixelSize(captionPixelSize);
        // The layout was measured with the slight hinting of Debian's font configuration; asked
        // for here, it holds where the system's configuration says otherwise or nothing.
        font.setHintingPreference(QFont::PreferVerticalHinting);
        // Measured, too, in greyscale: a desktop that asks for sub-pixel text (X resources such
        // as Xft.rgba, or the font configuration) would fringe the captions with colour.
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        if (isStoredFace(QRawFont::fromFont(font), head))
            return font;
    }
    throw ViewerError(
        QStringLiteral("The captions would not be drawn in the program's own %1 font.")
            .arg(viewerFontFamily()));
}

} // namespace brelloq
