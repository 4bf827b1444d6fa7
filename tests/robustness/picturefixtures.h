// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSize>

// Small pictures made on the spot, in each stored format, and ways to spoil them.
namespace PictureFixtures {

// A picture with some detail, so that every encoder writes real entropy-coded data.
QByteArray jpeg(QSize size, bool progressive);
QByteArray bmp(QSize size);
QByteArray ico(QSize size);
QByteArray png(QSize size);
// Qt has no GIF writer: a GIF89a with a four-colour global palette, one frame, coded by hand.
QByteArray gif(QSize size);

// The same picture with the size fields of its header rewritten.
QByteArray withBmpHeaderSize(QByteArray bmp, QSize claimed);
QByteArray withGifHeaderSize(QByteArray gif, QSize claimed);

} // namespace PictureFixtures
