// SPDX-License-Identifier: MIT
#include "viewcheck.h"

#include "expectedrules.h"
#include "screenlayout.h"
#include "xsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>

namespace brelloq::gui {

namespace {

// Between the window's edge and the board spot nothing is ever drawn.
QRgb windowBackground(const QImage &shot)
{
    // A null image has no pixel to read, so shows() and mismatch() rule one out before calling
    // this.
    return shot.pixel(2, 2);
}

// Stops at the first pixel that differs; an image without pixels counts as uniform.
bool isUniform(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

} // namespace

// With no board in view the spot has to be plain background, in the colour the caller read from
// the screenshot. Otherwise only the last board counts: for boards 2 and 5, the picture of 5.
QImage ViewCheck::expectedBoardSpot(const ExpectedView &view, QRgb background) const
{
    if (view.boards.empty()) {
        QImage empty(ScreenLayout::boardSpot.size(), QImage::Format_RGB32);
        empty.fill(background);
        return empty;
    }
    return m_pictures.board(*view.boards.rbegin());
}

QImage ViewCheck::expectedCard(const ExpectedView &view) const
{
    // QImage shares its data until it is written to, so painting on this copy leaves the stored
    // card unchanged for later calls.
    QImage card = m_pictures.card();
    QPainter painter(&card);
    // Higher items lie above lower ones.
    for (int item : view.phones) {
        // Turns window coordinates into card coordinates: a phone at (300, 120) on a card at (280,
        // 100) is drawn at (20, 20).
        const QPoint offset =
            ScreenLayout::phoneBox(item).topLeft() - ScreenLayout::cardBox.topLeft();
        painter.drawImage(offset, m_pictures.phone(item));
    }
    return card;
}

// Recognises a button by its probe area not being plain frame background, so its caption and look
// play no part.
bool ViewCheck::variantButtonShown(const QImage &shot, std::string_view name)
{
    return !showsFrameBackground(shot, ScreenLayout::variantButtonProbe(name));
}

bool ViewCheck::showsFrameBackground(const QImage &shot, const QRect &area)
{
    // The colour comes from the same screenshot, so no fixed grey is assumed.
    return isUniform(shot.copy(area), shot.pixel(ScreenLayout::frameBackgroundProbe()));
}

// Serves the failure text only. Plain background is tested first, then the boards in order, and
// the first match is named.
QString ViewCheck::nameBoard(const QImage &spot, QRgb background) const
{
    if (isUniform(spot, background))
        return QStringLiteral("no board picture");
    for (int item = 0; item < expected::boardCount; ++item) {
        if (samePixels(spot, m_pictures.board(item)))
            return QStringLiteral("board %1").arg(item);
    }
    return QStringLiteral("no known board picture, pixel for pixel");
}

// Lists each phone whose box matches completely, such as "phone 3,7 whole". A phone partly covered
// by another does not match and is left out.
QString ViewCheck::namePhone(const QImage &card) const
{
    QStringList whole;
    for (int item = 0; item < expected::phoneCount; ++item) {
        const QRect box = ScreenLayout::phoneBox(item).translated(-ScreenLayout::cardBox.topLeft());
        if (samePixels(card.copy(box), m_pictures.phone(item)))
            whole << QString::number(item);
    }
    return whole.isEmpty() ? QStringLiteral("no known phone photo whole")
                           : QStringLiteral("phone %1 whole").arg(whole.join(QLatin1Char(',')));
}

bool ViewCheck::shows(const QImage &shot, const ExpectedView &expected) const
{
    // The null test must stay first, because the later terms read pixels. Both variant buttons
    // have to agree with the one flag.
    return !shot.isNull() &&
           samePixels(shot.copy(ScreenLayout::boardSpot),
                      expectedBoardSpot(expected, windowBackground(shot))) &&
           samePixels(shot.copy(ScreenLayout::cardBox), expectedCard(expected)) &&
           variantButtonShown(shot, "Command2") == expected.variantButtons &&
           variantButtonShown(shot, "Command3") == expected.variantButtons;
}

QString ViewCheck::mismatch(const QImage &shot, const ExpectedView &expected) const
{
    if (shot.isNull())
        return QStringLiteral("no screenshot");
    // Makes the same comparisons as shows() but goes on after a difference, so one message names
    // them all. A check added to one belongs in the other too.
    QStringList faults;
    const QRgb background = windowBackground(shot);
    const QImage board = shot.copy(ScreenLayout::boardSpot);
    if (!samePixels(board, expectedBoardSpot(expected, background)))
        faults << QStringLiteral("board spot shows %1").arg(nameBoard(board, background));
    const QImage card = shot.copy(ScreenLayout::cardBox);
    if (!samePixels(card, expectedCard(expected)))
        faults << QStringLiteral("phone spot shows %1").arg(namePhone(card));
    for (const char *button : {"Command2", "Command3"}) {
        const bool shown = variantButtonShown(shot, button);
        if (shown != expected.variantButtons)
            faults << QStringLiteral("%1 %2").arg(
                QLatin1String(button), shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    if (faults.isEmpty())
        return {};
    return QStringLiteral("expected %1; but %2").arg(describe(expected), faults.join("; "));
}

QImage settledScreenshot(const ProgramWindow &window,
                         const std::function<bool(const QImage &)> &accept, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QImage previous;
    QImage shot = window.screenshot();
    while (!deadline.hasExpired()) {
        // The order matters: accept sees only images that are not null and have stopped changing,
        // so it may read pixels without checking.
        if (!shot.isNull() && samePixels(shot, previous) && accept(shot))
            break;
        previous = shot;
        shot = window.screenshot();
    }
    // After a timeout this may be null or a picture that was not accepted, so callers must check
    // it again.
    return shot;
}

QImage ViewCheck::settledOn(const ProgramWindow &window, const ExpectedView &expected) const
{
    return settledScreenshot(window, [&](const QImage &image) { return shows(image, expected); });
}

QString keepForInspection(const QImage &shot, const QString &what)
{
    QString name = what;
    // Each run of other characters becomes one hyphen: "scale 2 as opened" is saved as
    // gui-failure-scale-2-as-opened.png. The same text used twice overwrites the first picture.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QString path = QDir::current().filePath(QStringLiteral("gui-failure-%1.png").arg(name));
    // The result is appended to a failure message, so a failed save adds nothing to it.
    return shot.save(path) ? QStringLiteral(" [screenshot: %1]").arg(path) : QString();
}

} // namespace brelloq::gui
