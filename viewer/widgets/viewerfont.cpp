// SPDX-License-Identifier: MIT
#include "viewerfont.h"

#include "error.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>

namespace brelloq {

namespace {

const auto storedFacePath = QStringLiteral(":/fonts/DejaVuSansCondensed.ttf");

// 10 pixels is the largest size at which the widest model names fit their slots.
constexpr int captionPixelSize = 10;

QByteArray storedFace()
{
    QFile file(storedFacePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The 'head' table carries the face's checksum, version and dates: two faces with equal tables
// are the same file, whatever their names say.
bool sameFace(const QRawFont &a, const QRawFont &b)
{
    const QByteArray head = a.fontTable("head");
    return !head.isEmpty() && head == b.fontTable("head");
}

} // namespace

QString viewerFontFamily()
{
    return QStringLiteral("DejaVu Sans Condensed");
}

bool isDrawnInViewerFace(const QFont &font)
{
    return sameFace(QRawFont::fromFont(font), QRawFont(storedFace(), captionPixelSize));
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
    const QRawFont stored(face, captionPixelSize);
    for (const QString &name : std::as_const(names)) {
        QFont font(name);
        font.setPixelSize(captionPixelSize);
        // The layout was measured with the slight hinting of Debian's font configuration; asked
        // for here, it holds where the system's configuration says otherwise or nothing.
        font.setHintingPreference(QFont::PreferVerticalHinting);
        // Measured, too, in greyscale: a desktop that asks for sub-pixel text (X resources such
        // as Xft.rgba, or the font configuration) would fringe the captions with colour.
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        if (sameFace(QRawFont::fromFont(font), stored))
            return font;
    }
    throw ViewerError(
        QStringLiteral("The captions would not be drawn in the program's own %1 font.")
            .arg(viewerFontFamily()));
}

} // namespace brelloq
