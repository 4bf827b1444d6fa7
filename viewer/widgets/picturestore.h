// SPDX-License-Identifier: MIT
#pragma once

#include "picturecatalogue.h"

#include <QHash>
#include <QImage>
#include <functional>

namespace brelloq {

// The decoded pictures of the window, keyed by owner, each with the words of its index row that
// say what it shows. Everything is decoded once, up front; showing a picture afterwards never
// decodes.
class PictureStore
{
public:
    enum class Decoding
    {
        Parallel,
        OneAfterAnother
    };
    using ByteSource = std::function<QByteArray(const PictureRow &)>;

    // Throws PictureError naming the first picture, in index order, that cannot be used.
    static PictureStore decode(const QList<PictureRow> &rows, const ByteSource &bytesOf,
                               Decoding decoding = Decoding::Parallel);
    static PictureStore builtIn(Decoding decoding = Decoding::Parallel);

    // Decodes one stored picture and checks it against its row.
    static QImage decodeOne(const PictureRow &row, const QByteArray &bytes);

    struct Stored
    {
        QImage image;
        QString shows;
    };

    const QImage &picture(const QString &owner) const { return stored(owner).image; }
    const QString &shows(const QString &owner) const { return stored(owner).shows; }
    qsizetype pixelBytes() const;

private:
    explicit PictureStore(QHash<QString, Stored> pictures) : m_pictures(std::move(pictures)) {}

    const Stored &stored(const QString &owner) const;

    QHash<QString, Stored> m_pictures;
};

} // namespace brelloq
