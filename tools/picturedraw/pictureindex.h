// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>
#include <QVector>
#include <optional>

// Describes the picture index in memory: each row joins a parsed owner, a stored format and a size
// to a file name, and the parsers return nullopt for unknown text.
enum class StoredFormat
{
    JpegProgressive,
    JpegBaseline,
    Gif89a,
    Bmp24,
    Ico4,
};

enum class OwnerKind
{
    Board,  // Image1(n)
    Phone,  // Image2(n)
    Card,   // Image3
    Banner, // Image4
    Icon,
};

struct Owner
{
    OwnerKind kind = OwnerKind::Board;
    int item = -1; // only for the two arrays
};

struct PictureRow
{
    // The unparsed first column, kept beside its parsed form.
    QString ownerText;
    Owner owner;
    QString file;
    StoredFormat format = StoredFormat::Bmp24;
    QSize size;
    QString shows;
};

struct PictureIndex
{
    QVector<PictureRow> rows;
    // Also set when the file cannot be opened or holds no rows.
    QString error; // empty when every row parsed
};

std::optional<Owner> parseOwner(const QString &text);
std::optional<StoredFormat> parseStoredFormat(const QString &text);
QString storedFormatName(StoredFormat format);

PictureIndex readPictureIndex(const QString &path);
