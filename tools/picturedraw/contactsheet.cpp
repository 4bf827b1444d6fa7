// SPDX-License-Identifier: MIT
#include "contactsheet.h"

#include "drawfonts.h"

#include <QDir>
#include <QPainter>
#include <algorithm>

namespace picturedraw {

namespace {

// Pastes the stored pictures onto one sheet, left to right in rows, each with its owner's name
// below. A first pass decodes the files and fixes the positions, because the sheet's height is
// known only after the last one; a second pass paints. A file that cannot be decoded ends the work
// with an error text and a null image.
constexpr int sheetWidth = 2800;
constexpr int gap = 12;
constexpr int labelHeight = 18;

} // namespace

QImage makeContactSheet(const QList<brelloq::PictureRow> &rows, const QString &picturesDir,
                        const DrawFonts &fonts, QString *error)
{
    struct Placed
    {
        QImage image;
        QString label;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (const brelloq::PictureRow &row : rows) {
        const QString path = QDir(picturesDir).filePath(row.file);
        QImage image(path);
        if (image.isNull()) {
            *error = QStringLiteral("cannot decode %1").arg(path);
            return {};
        }
        const int cellWidth = std::max(image.width(), 84);
        // The row breaks when the cell and its gap would pass the right edge: a picture 500 wide
        // still fits at x = 2288.
        if (x + cellWidth + gap > sheetWidth) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        placed.push_back({image, row.owner, QPoint(x, y)});
        x += cellWidth + gap;
        rowHeight = std::max(rowHeight, image.height());
    }
    QImage sheet(sheetWidth, y + rowHeight + labelHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 136));
    QPainter p(&sheet);
    p.setFont(fonts.sans(11, true));
    for (const Placed &item : placed) {
        p.drawImage(item.at, item.image);
        p.setPen(Qt::white);
        p.drawText(QRect(item.at.x(), item.at.y() + item.image.height() + 2,
                         std::max(item.image.width(), 64), labelHeight - 2),
                   Qt::AlignLeft | Qt::AlignTop, item.label);
    }
    return sheet;
}

} // namespace picturedraw
