// SPDX-License-Identifier: MIT
#include "startup.h"

#include "mainwindow.h"
#include "ownfontconfiguration.h"
#include "picturebox.h"
#include "processsetup.h"
#include "version.h"
#include "viewerfont.h"
#include "viewerlog.h"
#include "windowlayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QScreen>

namespace brelloq {

namespace {

constexpr int leastColourDepth = 15;

// A message box took under 2 MB of address space as measured; without room for it, Qt would crash
// building it rather than report anything.
constexpr qint64 messageBoxBytes = 8 * 1024 * 1024;

bool screenCanShowWindows()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() >= leastColourDepth &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

void prepareApplication()
{
    // Ahead of the first font the window asks for.
    useOwnFontConfiguration();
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
//
// Each control is drawn on its own rather than the window as a whole: the window's own painting
// is how it learns that its first frame is on the way to the screen.
void drawControlsOnceOffScreen(QWidget &window)
{
    QList<QWidget *> controls;
    QSize largest;
    for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && !qobject_cast<const PictureBox *>(child)) {
            controls.append(child);
            largest = largest.expandedTo(child->size());
        }
    }
    const qreal ratio = window.devicePixelRatioF();
    QImage scratch(largest * ratio, QImage::Format_RGB32);
    if (scratch.isNull())
        return; // short of memory: the first frame draws it all itself
    scratch.setDevicePixelRatio(ratio);
    for (QWidget *control : std::as_const(controls))
        control->render(&scratch);
}

// Beyond the pictures: the window's backing store, its drawing and its cached looks, and the
// start-failure message, in all about 8 MB as measured; twice that, to be safe.
constexpr qsizetype windowBytes = 16 * 1024 * 1024;

// Where memory runs out, Qt's drawing code does not report it but crashes. Under an address-space
// limit the start therefore makes sure first that the window and its pictures fit in what is
// left, and otherwise says so plainly.
void refuseWithoutRoom(const QList<PictureRow> &rows)
{
    const std::optional<qint64> left = addressSpaceLeft();
    const qint64 needed = PictureStore::memoryNeeded(rows) + windowBytes;
    if (left && *left < needed)
        throw PictureError(QStringLiteral("There is not enough memory for the window and its "
                                          "pictures: %1 MB are needed, %2 MB are left.")
                               .arg(needed / (1024 * 1024))
                               .arg(*left / (1024 * 1024)));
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

QStringList picturesShownAtStart()
{
    QStringList owners;
    for (const PictureArrayLayout &array : WindowLayout::pictureArrays()) {
        for (const int item : array.visibleItems)
            owners.append(ControlId{array.family, item}.text());
    }
    for (const ControlLayout &layout : WindowLayout::singleControls()) {
        if (layout.id.family == ControlFamily::Image)
            owners.append(layout.id.text());
    }
    owners.append(QStringLiteral("Icon"));
    return owners;
}

std::unique_ptr<MainWindow> createMainWindow(PictureStore::Decoding decoding)
{
    // The font library reads its configuration and the font into memory it cannot do without:
    // where memory is short, it gets it before the pictures take theirs, whose lack the program
    // reports plainly. The controls need the font anyway, ahead of the first pictures.
    QFontMetrics(QApplication::font()).height();

    QList<PictureRow> rows = PictureCatalogue::builtIn();
    refuseWithoutRoom(rows);
    const QStringList firstView = picturesShownAtStart();
    PictureStore pictures = PictureStore::startBuiltIn(std::move(rows), decoding, firstView);
    auto window = std::make_unique<MainWindow>();
    drawControlsOnceOffScreen(*window);
    pictures.waitFor(firstView);
    if (!pictures.hasWorkers())
        pictures.waitForAll();
    window->setPictures(std::move(pictures));
    return window;
}

void reportStartFailure(const ViewerError &error)
{
    qCCritical(lcViewer, "%s", qPrintable(error.message()));
    // With no screen that can draw it, a message box would wait for ever, unseen, instead of
    // exiting.
    if (!screenCanShowWindows())
        return;
    if (const std::optional<qint64> left = addressSpaceLeft(); left && *left < messageBoxBytes)
        return;
    QMessageBox::critical(nullptr, WindowLayout::caption(),
                          QStringLiteral("The program cannot start.\n\n%1").arg(error.message()));
}

} // namespace brelloq
