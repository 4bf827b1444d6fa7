// SPDX-License-Identifier: MIT
#include "picturecatalogue.h"

#include "latin1text.h"

#include <QFile>
#include <array>
#include <utility>

namespace brelloq::PictureCatalogue {

namespace {

constexpr std::array<std::pair<std::string_view, Owner::Kind>, 2> ownerArrays{{
    {"Image1", Owner::Kind::Board},
    {"Image2", Owner::Kind::Phone},
}};

constexpr std::array<std::pair<std::string_view, Owner::Kind>, 3> singleOwners{{
    {"Image3", Owner::Kind::Card},
    {"Image4", Owner::Kind::Banner},
    {"Icon", Owner::Kind::Icon},
}};

constexpr std::array<std::pair<std::string_view, PictureFormat>, 5> formatNames{{
    {"jpeg-progressive", PictureFormat::JpegProgressive},
    {"jpeg-baseline", PictureFormat::JpegBaseline},
    {"gif89a", PictureFormat::Gif89a},
    {"bmp24", PictureFormat::Bmp24},
    {"ico4", PictureFormat::Ico4},
}};

PictureFormat parseFormat(QByteArrayView name, int lineNumber)
{
    for (const auto &[text, format] : formatNames) {
        if (name == QByteArrayView(text.data(), qsizetype(text.size())))
            return format;
    }
    throw PictureError(QStringLiteral("Picture index line %1: unknown format \"%2\"")
                           .arg(lineNumber)
                           .arg(QString::fromUtf8(name)));
}

QSize parseSize(QByteArrayView text, int lineNumber)
{
    const QList<QByteArray> parts = text.toByteArray().split('x');
    bool widthOk = false;
    bool heightOk = false;
    const QSize size =
        parts.size() == 2 ? QSize(parts[0].toInt(&widthOk), parts[1].toInt(&heightOk)) : QSize();
    if (!widthOk || !heightOk || size.isEmpty())
        throw PictureError(QStringLiteral("Picture index line %1: bad size \"%2\"")
                               .arg(lineNumber)
                               .arg(QString::fromUtf8(text)));
    return size;
}

} // namespace

QList<PictureRow> parse(QByteArrayView indexText)
{
    QList<PictureRow> rows;
    int lineNumber = 0;
    for (const QByteArray &line : indexText.toByteArray().split('\n')) {
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> columns = line.split('\t');
        if (columns.size() != 5)
            throw PictureError(
                QStringLiteral("Picture index line %1: expected 5 columns").arg(lineNumber));
        rows.append({QString::fromUtf8(columns[0]), QString::fromUtf8(columns[1]),
                     parseFormat(columns[2], lineNumber), parseSize(columns[3], lineNumber),
                     QString::fromUtf8(columns[4])});
    }
    return rows;
}

QList<PictureRow> builtIn()
{
    QFile index(QStringLiteral(":/pictures/index.tsv"));
    if (!index.open(QIODevice::ReadOnly))
        throw PictureError(QStringLiteral("The picture index is missing from the program"));
    return parse(index.readAll());
}

QList<PictureRow> read(const QString &path)
{
    QFile index(path);
    if (!index.open(QIODevice::ReadOnly))
        throw PictureError(QStringLiteral("Cannot open the picture index %1").arg(path));
    return parse(index.readAll());
}

const char *decoderFormat(PictureFormat format)
{
    switch (format) {
    case PictureFormat::JpegProgressive:
    case PictureFormat::JpegBaseline:
        return "jpeg";
    case PictureFormat::Gif89a:
        return "gif";
    case PictureFormat::Bmp24:
        return "bmp";
    case PictureFormat::Ico4:
        return "ico";
    }
    return "";
}

QString ownerName(std::string_view array, int item)
{
    return QStringLiteral("%1(%2)").arg(latin1(array)).arg(item);
}

std::optional<Owner> parseOwner(const QString &owner)
{
    for (const auto &[name, kind] : singleOwners) {
        if (owner == latin1(name))
            return Owner{kind, -1};
    }
    for (const auto &[array, kind] : ownerArrays) {
        const QString prefix = latin1(array) + QLatin1Char('(');
        if (!owner.startsWith(prefix) || !owner.endsWith(QLatin1Char(')')))
            continue;
        bool ok = false;
        const int item = owner.mid(prefix.size(), owner.size() - prefix.size() - 1).toInt(&ok);
        // The round trip turns away "Image1(07)", "Image1(+7)" and "Image1(-1)".
        if (ok && item >= 0 && ownerName(array, item) == owner)
            return Owner{kind, item};
    }
    return std::nullopt;
}

} // namespace brelloq::PictureCatalogue
