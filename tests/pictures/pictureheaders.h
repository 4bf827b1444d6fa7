// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

// What the headers of a stored picture say, read byte by byte rather than through a decoder,
// so that the container details a decoder hides (frame type, sampling, palette, row order)
// can be checked.
enum class Container
{
    Unknown,
    Jpeg,
    Gif,
    Bmp,
    Ico,
};

struct JpegHeaders
{
    bool jfif = false;   // APP0 "JFIF" right after SOI
    int frameMarker = 0; // 0xC0 baseline, 0xC2 progressive, ...
    int frameCount = 0;  // SOF markers seen
    int precision = 0;
    int components = 0;
    std::vector<int> sampling; // per component, 0xHV
};

struct GifHeaders
{
    QByteArray version; // "87a" or "89a"
    bool globalPalette = false;
    int globalPaletteSize = 0;
    int frames = 0;
    bool anyTransparency = false; // a graphic control extension with the transparent flag
    bool anyInterlaced = false;
    bool anyLocalPalette = false;
    bool framesCoverScreen = true;
    bool trailer = false;
};

struct BmpHeaders
{
    int infoSize = 0;
    int bitCount = 0;
    int compression = -1;
    qint64 signedHeight = 0;
    qint64 pixelOffset = 0;
    qint64 declaredFileSize = 0;
};

struct IcoHeaders
{
    int entries = 0;
    int entryWidth = 0;
    int entryHeight = 0;
    int entryColours = 0;
    int entryBitCount = 0;
    int dibWidth = 0;
    int dibHeight = 0; // twice the icon's height: colour bits and mask
    int dibBitCount = 0;
    qint64 imageBytes = 0;
    qint64 imageOffset = 0;
};

struct PictureHeaders
{
    Container container = Container::Unknown;
    QSize size;
    QString error; // empty when the headers were read completely
    JpegHeaders jpeg;
    GifHeaders gif;
    BmpHeaders bmp;
    IcoHeaders ico;
};

PictureHeaders readPictureHeaders(const QByteArray &bytes);
