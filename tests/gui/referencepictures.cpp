// SPDX-License-Identifier: MIT
#include "referencepictures.h"

#include "picturecatalogue.h"

#include <QDir>
#include <QFile>

namespace brelloq::gui {

// Loads the catalogued pictures up front, all but the icon, and keys them by owner so that later
// lookups only read the hash. The first failure ends the loading and leaves its message in
// error(), so check that before using a picture: an owner that was not loaded yields a null image.
ReferencePictures::ReferencePictures()
{
    const QDir folder(QStringLiteral(BRELLOQ_PICTURE_DIR));
    QFile index(folder.filePath(QStringLiteral("index.tsv")));
    if (!index.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read ") + index.fileName();
        return;
    }
    try {
        for (const PictureRow &row : PictureCatalogue::parse(index.readAll())) {
            if (row.owner == QLatin1String("Icon"))
                continue;
            QImage image(folder.filePath(row.file), PictureCatalogue::decoderFormat(row.format));
            if (image.isNull()) {
                m_error = QStringLiteral("cannot decode ") + row.file;
                return;
            }
            // One pixel format for all pictures, whatever their files held.
            m_pictures.insert(row.owner, image.convertToFormat(QImage::Format_RGB32));
        }
    } catch (const PictureError &error) {
        m_error = error.message();
    }
}

} // namespace brelloq::gui
