// SPDX-License-Identifier: MIT
#include "startup.h"

#include "mainwindow.h"
#include "picturebox.h"
#include "version.h"
#include "viewerfont.h"
#include "viewerlog.h"
#include "windowlayout.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <future>

namespace brelloq {

namespace {

constexpr int leastColourDepth = 15;

bool screenCanShowWindows()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() >= leastColourDepth &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Brelloq database"));
    QApplication::setApplicationVersion(QStringLiteral(BRELLOQ_BUILD_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(BRELLOQ_APPLICATION_ID));
    // The layout places every control to the pixel, so it is drawn in one style everywhere
    // rather than in whatever margins and indicator sizes the desktop's style would bring.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(viewerFont());
}

namespace {

// The first frame of a new window pays for loading the font, rasterising its glyphs and
// drawing every control's look. Drawn once into a scratch image while the pictures are still
// decoding, all of that is cached by the time the window is shown. The pictures themselves need
// no such preparation, so the scratch image covers only the controls and stays small.
void drawControlsOnceOffScreen(QWidget &window)
{
    QRect controls;
    for (const QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && !qobject_cast<const PictureBox *>(child))
            controls |= child->geometry();
    }
    const qreal ratio = window.devicePixelRatioF();
    QImage scratch(controls.size() * ratio, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    window.render(&scratch, QPoint(), QRegion(controls));
}

} // namespace

void requireColourScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw ViewerError(QStringLiteral("There is no screen to show the window on."));
    if (screen->depth() < leastColourDepth)
        throw ViewerError(QStringLiteral("The screen shows %1-bit colour; the window needs at "
                                         "least %2-bit colour to be drawn.")
                              .arg(screen->depth())
                              .arg(leastColourDepth));
}

std::unique_ptr<MainWindow> createMainWindow(PictureStore::Decoding decoding)
{
    auto pictures =
        std::async(std::launch::async, [decoding] { return PictureStore::builtIn(decoding); });
    auto window = std::make_unique<MainWindow>();
    drawControlsOnceOffScreen(*window);
    window->setPictures(pictures.get());
    return window;
}

void reportStartFailure(const ViewerError &error)
{
    qCCritical(lcViewer, "%s", qPrintable(error.message()));
    // With no screen that can draw it, a message box would wait for ever, unseen, instead of
    // exiting.
    if (!screenCanShowWindows())
        return;
    QMessageBox::critical(nullptr, WindowLayout::caption(),
                          QStringLiteral("The program cannot start.\n\n%1").arg(error.message()));
}

} // namespace brelloq
