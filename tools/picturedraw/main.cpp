// SPDX-License-Identifier: MIT
// Draws every picture listed in the picture index into the given folder, each in its row's
// stored format; or, with --contact-sheet, lays the stored pictures out on one PNG.

#include "contactsheet.h"
#include "drawfonts.h"
#include "encoders.h"
#include "picturecatalogue.h"
#include "picturedrawer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace picturedraw {

using brelloq::PictureRow;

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

// The index names files inside the output folder only; anything else would write elsewhere.
bool isPlainFileName(const QString &file)
{
    return !file.isEmpty() && !file.contains(QLatin1Char('/')) && file != QLatin1String(".") &&
           file != QLatin1String("..");
}

int drawAll(const QList<PictureRow> &rows, const QString &outputDir, const DrawFonts &fonts)
{
    if (!QDir().mkpath(outputDir))
        return fail(QStringLiteral("cannot create %1").arg(outputDir));
    for (const PictureRow &row : rows) {
        if (!isPlainFileName(row.file))
            return fail(QStringLiteral("%1: bad file name \"%2\"").arg(row.owner, row.file));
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

int run(const QStringList &args)
{
    const bool sheet = !args.isEmpty() && args.first() == QLatin1String("--contact-sheet");
    if (sheet ? args.size() != 4 : args.size() != 2)
        return usage();

    DrawFonts fonts;
    if (const QString error = fonts.load(); !error.isEmpty())
        return fail(error);
    const QString indexPath = args[sheet ? 1 : 0];
    QList<PictureRow> rows;
    try {
        rows = brelloq::PictureCatalogue::read(indexPath);
    } catch (const brelloq::PictureError &error) {
        return fail(error.message());
    }
    if (rows.isEmpty())
        return fail(QStringLiteral("%1 lists no pictures").arg(indexPath));

    if (!sheet)
        return drawAll(rows, args[1], fonts);
    QString error;
    const QImage image = makeContactSheet(rows, args[2], fonts, &error);
    if (image.isNull())
        return fail(error);
    if (!image.save(args[3], "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(args[3]));
    return 0;
}

} // namespace
} // namespace picturedraw

int main(int argc, char *argv[])
{
    // Drawing needs no screen; the offscreen platform keeps the tool usable on a build machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return picturedraw::run(app.arguments().mid(1));
}
