// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace brelloq::gui {

// The picture files of the source tree as Qt decodes them: what the window must show,
// pixel for pixel.
class ReferencePictures
{
public:
    // Reads the index and every file it names; error() tells what failed.
    ReferencePictures();

    QString error() const { return m_error; }
    QImage board(int item) const { return picture(QStringLiteral("Image1(%1)").arg(item)); }
    QImage phone(int item) const { return picture(QStringLiteral("Image2(%1)").arg(item)); }
    QImage card() const { return picture(QStringLiteral("Image3")); }

private:
    QImage picture(const QString &owner) const { return m_pictures.value(owner); }

    QHash<QString, QImage> m_pictures;
    QString m_error;
};

} // namespace brelloq::gui
