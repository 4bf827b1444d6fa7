// SPDX-License-Identifier: MIT
// Draws every picture listed in the picture index into the given folder, each in its row's
// stored format; or, with --contact-sheet, lays the stored pictures out on one PNG.

#include "contactsheet.h"
#include "drawfonts.h"
#include "encoders.h"
#include "picturedrawer.h"
#include "pictureindex.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "picturedraw: " << message << '\n';
    return 1;
}

int usage()
{
    return fail(QStringLiteral("usage: picturedraw <index.tsv> <output-dir>\n"
                               "       picturedraw --contact-sheet <index.tsv> <pictures-dir> "
                               "<out.png>"));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

int drawAll(const PictureIndex &index, const QString &outputDir, const DrawFonts &fonts)
{
    if (!QDir().mkpath(outputDir))
        return fail(QStringLiteral("cannot create %1").arg(outputDir));
    for (const PictureRow &row : index.rows) {
        const DrawResult drawn = drawPicture(row, fonts);
        if (!drawn.error.isEmpty())
            return fail(drawn.error);
        const EncodeResult encoded = encodePicture(drawn.image, row.format);
        if (!encoded.error.isEmpty())
            return fail(QStringLiteral("%1: %2").arg(row.file, encoded.error));
        const QString path = QDir(outputDir).filePath(row.file);
        if (!writeFile(path, encoded.bytes))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no screen; the offscreen platform keeps the tool usable on a build machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool sheet = !args.isEmpty() && args.first() == QLatin1String("--contact-sheet");
    if (sheet ? args.size() != 4 : args.size() != 2)
        return usage();

    DrawFonts fonts;
    if (const QString error = fonts.load(); !error.isEmpty())
        return fail(error);
    const PictureIndex index = readPictureIndex(args[sheet ? 1 : 0]);
    if (!index.error.isEmpty())
        return fail(index.error);

    if (!sheet)
        return drawAll(index, args[1], fonts);
    QString error;
    const QImage image = makeContactSheet(index, args[2], fonts, &error);
    if (image.isNull())
        return fail(error);
    if (!image.save(args[3], "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(args[3]));
    return 0;
}
