// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace picturedraw {

// The pictures' text comes from fixed font files, never from whatever the system resolves a
// family name to, so that every machine draws the same glyphs.
class DrawFonts
{
public:
    static constexpr const char *regularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char *boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Returns an empty string on success, otherwise what went wrong.
    QString load();

    QFont sans(int pixelSize, bool bold = false) const;

private:
    QString m_family;
};

} // namespace picturedraw
