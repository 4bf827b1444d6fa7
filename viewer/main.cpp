// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "runtimedirnotice.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    brelloq::dropRuntimeDirFallbackNotice();
    QApplication app(argc, argv);
    std::unique_ptr<brelloq::MainWindow> window;
    try {
        brelloq::prepareApplication();
        window = brelloq::createMainWindow();
    } catch (const brelloq::ViewerError &error) {
        brelloq::reportStartFailure(error);
        return 1;
    }
    window->show();
    return QApplication::exec();
}
