// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "picturestore.h"
#include "version.h"
#include "viewerfont.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <future>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelloq database"));
    QApplication::setApplicationVersion(QStringLiteral(BRELLOQ_BUILD_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(BRELLOQ_APPLICATION_ID));
    QApplication::setFont(brelloq::viewerFont());

    // The pictures decode on the worker threads while the window's controls are created.
    auto decoding = std::async(std::launch::async, [] { return brelloq::PictureStore::builtIn(); });
    brelloq::MainWindow window;
    try {
        window.setPictures(decoding.get());
    } catch (const brelloq::PictureError &error) {
        std::fprintf(stderr, "brelloq-database: %s\n", qPrintable(error.message()));
        QMessageBox::critical(nullptr, window.windowTitle(),
                              QStringLiteral("The program cannot start.\n\n%1").arg(error.message()));
        return 1;
    }
    window.show();
    return QApplication::exec();
}
