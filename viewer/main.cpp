// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "runtimedirnotice.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    brelloq::dropRuntimeDirFallbackNotice();
    // The program takes no command line. Given one, Qt would act on its own options there:
    // -reverse mirrors every control off the place the layout gives it, -qwindowtitle replaces
    // the caption. Qt's environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR) still apply.
    char programName[] = "brelloq-database";
    char *qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    std::unique_ptr<brelloq::MainWindow> window;
    try {
        brelloq::requireColourScreen();
        brelloq::prepareApplication();
        window = brelloq::createMainWindow();
    } catch (const brelloq::ViewerError &error) {
        brelloq::reportStartFailure(error);
        return 1;
    }
    window->show();
    return QApplication::exec();
}
