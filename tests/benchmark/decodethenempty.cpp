// SPDX-License-Identifier: MIT
// bench-decode-then-empty WIDTHxHEIGHT: decodes all of the program's built-in pictures on
// every usable processor, keeps them, and only then shows an empty window in the default
// style and font. What a start costs that does nothing but the pictures' decoding, done as
// fast as the processors allow, before the window.
#include "benchpictures.h"

#include <QApplication>
#include <QRegularExpression>
#include <QWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$"))
                                             .match(QApplication::arguments().value(1));
    if (QApplication::arguments().size() != 2 || !size.hasMatch()) {
        std::fprintf(stderr, "usage: bench-decode-then-empty WIDTHxHEIGHT\n");
        return 2;
    }
    QList<QImage> pictures;
    try {
        pictures = brelloq::bench::decodeOnEveryProcessor(brelloq::PictureCatalogue::builtIn());
    } catch (const brelloq::PictureError &error) {
        std::fprintf(stderr, "bench-decode-then-empty: %s\n", qPrintable(error.message()));
        return 1;
    }
    QWidget window;
    window.setFixedSize(size.captured(1).toInt(), size.captured(2).toInt());
    window.show();
    return QApplication::exec();
}
