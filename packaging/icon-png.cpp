// SPDX-License-Identifier: MIT
// Converts the window icon into the PNG that the desktop looks up by application id.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream errors(stderr);
    if (arguments.size() != 3) {
        errors << "usage: brelloq-icon-png <icon.ico> <icon.png>\n";
        return 2;
    }
    QImageReader reader(arguments.at(1));
    const QImage icon = reader.read();
    if (icon.isNull()) {
        errors << arguments.at(1) << ": " << reader.errorString() << '\n';
        return 1;
    }
    if (!icon.save(arguments.at(2), "PNG")) {
        errors << arguments.at(2) << ": cannot write\n";
        return 1;
    }
    return 0;
}
