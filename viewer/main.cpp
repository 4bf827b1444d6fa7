// SPDX-License-Identifier: MIT
#include "displayscaling.h"
#include "mainwindow.h"
#include "processsetup.h"
#include "runtimedirnotice.h"
#include "startup.h"
#include "viewerlog.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Ends the program after a refusal of prepareProcess() or startQtServiceThreads().
[[noreturn]] void endRefused(const QString &refusal)
{
    qCCritical(brelloq::lcViewer, "%s", qPrintable(refusal));
    // Nothing is torn down: Qt's thread pool may wait for ever for a thread that never started.
    std::_Exit(EXIT_FAILURE);
}

int run(int argc, char *argv[])
{
    // The program takes no command line. Given one, Qt would act on its own options there:
    // -reverse mirrors every control off the place the layout gives it, -qwindowtitle replaces
    // the caption. Qt's environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR) still apply.
    char programName[] = "brelloq-database";
    char *qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
    int qtArgc = 1;
    brelloq::chooseDisplayScaling();
    QApplication app(qtArgc, qtArgv);
    if (const QString refusal = brelloq::startQtServiceThreads(); !refusal.isEmpty())
        endRefused(refusal);
    std::unique_ptr<brelloq::MainWindow> window;
    try {
        brelloq::requireColourScreen();
        brelloq::prepareApplication();
        window = brelloq::createMainWindow();
        window->show();
    } catch (const brelloq::ViewerError &error) {
        brelloq::reportStartFailure(error);
        return 1;
    } catch (const std::bad_alloc &) {
        brelloq::reportStartFailure(
            brelloq::ViewerError(QString::fromLatin1(brelloq::outOfMemoryMessage)));
        return 1;
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    brelloq::dropRuntimeDirFallbackNotice();
    if (const QString refusal = brelloq::prepareProcess(); !refusal.isEmpty())
        endRefused(refusal);
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc &) {
        // Before the application exists or after it is gone there is nothing to show a box on.
        std::fprintf(stderr, "brelloq-database: %s\n", brelloq::outOfMemoryMessage);
        return 1;
    }
}
