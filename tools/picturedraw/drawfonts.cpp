// SPDX-License-Identifier: MIT
#include "drawfonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace picturedraw {

// Registers the two fixed font files with Qt and hands out fonts of the family they contain, so
// load() must succeed before sans() can give the intended glyphs.
QString DrawFonts::load()
{
    for (const char *path : {regularPath, boldPath}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        if (id < 0)
            return QStringLiteral("cannot load font %1 (package fonts-dejavu-core)").arg(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            return QStringLiteral("font %1 has no family").arg(path);
        m_family = families.first();
    }
    return {};
}

QFont DrawFonts::sans(int pixelSize, bool bold) const
{
    QFont font(m_family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Without merging, a character the family lacks is not borrowed from another system font.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(true);
    return font;
}

} // namespace picturedraw
