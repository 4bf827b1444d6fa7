// SPDX-License-Identifier: MIT
#include "pictureindex.h"

#include <QFile>
#include <QRegularExpression>
#include <array>
#include <utility>

namespace {

// Reads the tab-separated picture index into typed rows. Each line that is not blank or a comment
// is split into five columns, and the owner, format and size columns go through their own parsers,
// which answer nullopt for text they do not know. The first bad line ends the reading with an
// error and no rows. This table serves both directions between format and name, so a new format
// needs an entry here to be read or written.
constexpr std::array<std::pair<StoredFormat, const char *>, 5> formatNames{{
    {StoredFormat::JpegProgressive, "jpeg-progressive"},
    {StoredFormat::JpegBaseline, "jpeg-baseline"},
    {StoredFormat::Gif89a, "gif89a"},
    {StoredFormat::Bmp24, "bmp24"},
    {StoredFormat::Ico4, "ico4"},
}};

std::optional<QSize> parseSize(const QString &text)
{
    // The first digit of each number must not be 0, so "176x220" gives 176 by 220 while "0x220"
    // and "176 x 220" are refused.
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]*)x([1-9][0-9]*)$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

} // namespace

std::optional<Owner> parseOwner(const QString &text)
{
    static const QRegularExpression arrayItem(QStringLiteral("^Image([12])\\(([0-9]+)\\)$"));
    const auto match = arrayItem.match(text);
    if (match.hasMatch()) {
        const OwnerKind kind =
            match.captured(1) == QLatin1String("1") ? OwnerKind::Board : OwnerKind::Phone;
        // "Image2(7)" becomes a Phone with item 7; the owners below are single controls and carry
        // -1.
        return Owner{kind, match.captured(2).toInt()};
    }
    if (text == QLatin1String("Image3"))
        return Owner{OwnerKind::Card, -1};
    if (text == QLatin1String("Image4"))
        return Owner{OwnerKind::Banner, -1};
    if (text == QLatin1String("Icon"))
        return Owner{OwnerKind::Icon, -1};
    return std::nullopt;
}

std::optional<StoredFormat> parseStoredFormat(const QString &text)
{
    for (const auto &[format, name] : formatNames) {
        if (text == QLatin1String(name))
            return format;
    }
    return std::nullopt;
}

QString storedFormatName(StoredFormat format)
{
    for (const auto &[known, name] : formatNames) {
        if (known == format)
            return QString::fromLatin1(name);
    }
    return {};
}

PictureIndex readPictureIndex(const QString &path)
{
    PictureIndex index;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        index.error = QStringLiteral("cannot open %1").arg(path);
        return index;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        // Trimming also removes a trailing tab, so a row with an empty last column is left with
        // four columns and is refused.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Counted before blank and comment lines are skipped, so that the number in an error
        // matches the file.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList columns = line.split(QLatin1Char('\t'));
        const auto fail = [&](const QString &why) {
            index.error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(why);
            // Rows already read are dropped too, so a caller gets a whole index or none of it.
            index.rows.clear();
            return index;
        };
        // This has to come before the columns are indexed below.
        if (columns.size() != 5)
            return fail(QStringLiteral("expected 5 tab-separated columns"));
        const auto owner = parseOwner(columns[0]);
        const auto format = parseStoredFormat(columns[2]);
        const auto size = parseSize(columns[3]);
        if (!owner)
            return fail(QStringLiteral("unknown owner '%1'").arg(columns[0]));
        if (!format)
            return fail(QStringLiteral("unknown format '%1'").arg(columns[2]));
        if (!size)
            return fail(QStringLiteral("bad size '%1'").arg(columns[3]));
        if (columns[1].isEmpty() || columns[1].contains(QLatin1Char('/')))
            return fail(QStringLiteral("bad file name '%1'").arg(columns[1]));
        index.rows.append(PictureRow{columns[0], *owner, columns[1], *format, *size, columns[4]});
    }
    if (index.rows.isEmpty())
        index.error = QStringLiteral("%1: no rows").arg(path);
    return index;
}
