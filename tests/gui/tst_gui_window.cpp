// SPDX-License-Identifier: MIT
// The window as the window system sees it: how it ends, its size hints and title bar
// functions, how it draws at a scale factor of 2, and what it says as it starts.
#include "screenlayout.h"
#include "viewcheck.h"
#include "wholeprogram.h"
#include "windowlayout.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace brelloq;
using namespace brelloq::gui;

namespace {

// Starts the real program on a private X server and judges it from outside, by screenshots, window
// properties, exit codes and printed text. One WholeProgram, built in initTestCase, supplies the
// server and the pixel check to the tests, while each test starts its own ProgramWindow and ends
// it with its scope. Where a test clicks controls that change the view, a ViewerRules model takes
// the same clicks, and the model's view is what the next screenshot has to show. Only the colour
// depth test brings its own server, because depth is set when a server starts.
enum class CloseBy
{
    ExitButton,
    WindowSystem
};

// _MOTIF_WM_HINTS: flags, functions, decorations.
constexpr unsigned long motifFunctionsSet = 1;
constexpr unsigned long motifDecorationsSet = 2;
// Functions and decorations number their bits differently: minimise is 8 in the one word and 32 in
// the other, so a mask fits only its own word.
constexpr unsigned long motifFunctionAll = 1;
constexpr unsigned long motifFunctionMinimize = 8;
constexpr unsigned long motifFunctionMaximize = 16;
constexpr unsigned long motifFunctionClose = 32;
constexpr unsigned long motifDecorationAll = 1;
constexpr unsigned long motifDecorationTitle = 8;
constexpr unsigned long motifDecorationMinimize = 32;
constexpr unsigned long motifDecorationMaximize = 64;

// The fast transformation repeats each pixel as a block of factor by factor without blending, so
// the result can be compared pixel for pixel.
QImage magnified(const QImage &image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Scales the corner and the size, not both corners, since right() is left + width - 1. A rectangle
// at x 10 and 5 wide ends at 14; doubled it starts at 20 and ends at 29, not 28.
QRect scaled(const QRect &rect, int factor)
{
    return {rect.topLeft() * factor, rect.size() * factor};
}

// The dark pixels of a caption (glyphs; bevels and indicators are lighter or left out).
QRect inkBounds(const QImage &shot, const QRect &area)
{
    // Starts as a null rectangle, which a union ignores. It stays null when no dark pixel is
    // found, and the caller tests for that.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // qGray runs from 0 to 255: black text at 0 counts as ink, a mid grey of 128 does not.
            if (qGray(shot.pixel(x, y)) < 110)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Where a control's caption may be drawn, in logical pixels: an option button's caption
// follows its indicator, a command button's lies inside its bevel, a frame's on its top
// edge above its first child.
QRect captionArea(const ControlLayout &layout, const QRect &box)
{
    switch (layout.id.family) {
    case ControlFamily::Option:
        // Cuts 16 pixels off the left only; a box 100 wide leaves 84.
        return box.adjusted(16, 0, 0, 0);
    case ControlFamily::Command:
        // Takes 3 pixels off each side, so a box of 75x25 leaves 69x19.
        return box.adjusted(3, 3, -3, -3);
    case ControlFamily::Frame:
        return QRect(box.topLeft(), QSize(box.width(), 14));
    default:
        return box;
    }
}

} // namespace

// Lets a QVariant hold the enum, which is how test data columns carry it. The macro has to stand
// outside every namespace and before the first addColumn<CloseBy>.
Q_DECLARE_METATYPE(CloseBy)

class WindowTest : public QObject
{
    Q_OBJECT

private:
    // Empty until initTestCase fills it. Windows run their tools through its server, so it must
    // outlive them; as locals of the test methods they go first.
    std::unique_ptr<WholeProgram> m_program;

    // Clicks through a road at scale 1 and waits until the window shows the rules' view.
    bool walk(ProgramWindow &window, const QStringList &road)
    {
        const ViewCheck &check = m_program->check();
        // The model starts in the opened state, so the window must not have been clicked before
        // the walk.
        ViewerRules rules;
        for (const QString &control : road) {
            if (!window.click(ScreenLayout::clickPoint(control.toStdString())))
                return false;
            // The model takes the click before the wait, because its new view is what settledOn
            // waits for.
            rules.click(control);
            const QImage shot = check.settledOn(window, rules.view());
            // settledOn also returns a picture when its time runs out, so the view still has to be
            // checked.
            if (!check.shows(shot, rules.view()))
                return false;
        }
        return true;
    }

    // Gives xprop's printed line for one property, or an empty string when the tool fails, which
    // then fails the caller's search for text.
    QString property(const ProgramWindow &window, const QString &name)
    {
        const auto text =
            m_program->server().run(QStringLiteral("xprop"), {"-id", window.windowId(), name});
        return text ? QString::fromLatin1(*text) : QString();
    }

    // Every caption in the area has room to spare at its edges, where a clipped one would
    // run into the edge.
    void checkCaptionsWhole(const QImage &shot, int factor, const QStringList &names)
    {
        // A failed check leaves this helper at once, so the names after it go unchecked. The
        // calling test carries on but still counts as failed.
        for (const QString &name : names) {
            const ControlLayout &layout = ScreenLayout::layoutOf(name.toStdString());
            // The insets are taken in logical pixels and scaled afterwards: a 75x25 command button
            // gives 69x19, then 138x38 at factor 2.
            const QRect area =
                scaled(captionArea(layout, ScreenLayout::controlBox(name.toStdString())), factor);
            const QRect ink = inkBounds(shot, area);
            const QString where = QStringLiteral("%1: caption ink %2,%3 %4x%5 in %6,%7 %8x%9")
                                      .arg(name)
                                      .arg(ink.x())
                                      .arg(ink.y())
                                      .arg(ink.width())
                                      .arg(ink.height())
                                      .arg(area.x())
                                      .arg(area.y())
                                      .arg(area.width())
                                      .arg(area.height());
            // Has to come first: a null rectangle has its right() at -1 and would pass the next
            // check.
            QVERIFY2(!ink.isEmpty(), qPrintable(where));
            // Two columns must stay clear: with the area's right() at 137, ink may reach 135.
            QVERIFY2(ink.right() < area.right() - 1, qPrintable(where + " reaches the right edge"));
            // One clear row is enough at the top and at the bottom.
            QVERIFY2(ink.top() > area.top() && ink.bottom() < area.bottom(),
                     qPrintable(where + " reaches the top or bottom edge"));
            // For the remaining families two columns stay clear on the left as well: in an area
            // starting at 6, ink may start at 8.
            if (layout.id.family != ControlFamily::Option &&
                layout.id.family != ControlFamily::Frame)
                QVERIFY2(ink.left() > area.left() + 1,
                         qPrintable(where + " reaches the left edge"));
        }
    }

private slots:
    void initTestCase()
    {
        // Room for the window at a scale factor of 2.
        m_program = std::make_unique<WholeProgram>(QSize(1600, 1200));
        // A failure here makes Qt Test skip the test methods, which could do nothing without a
        // server or pictures.
        QVERIFY2(m_program->error().isEmpty(), qPrintable(m_program->error()));
    }

    void endsAtOnce_data()
    {
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<CloseBy>("closeBy");
        const QList<std::pair<const char *, QStringList>> roads{
            {"as opened", {}},
            {"V3i - 2 showing", {"Option10", "Command3"}},
            {"under Sagem with a model", {"Option33", "Option12"}},
        };
        // Each road is ended in both ways, so three roads give six rows.
        for (const auto &[name, road] : roads) {
            QTest::addRow("Exit, %s", name) << road << CloseBy::ExitButton;
            QTest::addRow("close request, %s", name) << road << CloseBy::WindowSystem;
        }
    }

    void endsAtOnce()
    {
        QFETCH(QStringList, road);
        QFETCH(CloseBy, closeBy);
        ProgramWindow window(m_program->server());
        QVERIFY2(window.isShown(), qPrintable(window.error()));
        const ViewCheck &check = m_program->check();
        const QImage opened = check.settledOn(window, ViewerRules().view());
        QVERIFY(check.shows(opened, ViewerRules().view()));
        QVERIFY(walk(window, road));

        // Started before the request is sent, so the time reported includes running the tool that
        // sends it.
        QElapsedTimer clock;
        clock.start();
        if (closeBy == CloseBy::ExitButton) {
            QVERIFY(window.click(ScreenLayout::clickPoint("Command1")));
        } else {
            // The helper program's path comes from the environment. run() gives a value only if
            // the helper itself ends with code 0, so a request that could not be sent fails here
            // and not as a slow exit.
            QVERIFY(m_program->server().run(pathFromEnvironment("BRELLOQ_REQUEST_CLOSE"),
                                            {window.windowId()}));
        }
        // No value means the program is still running. A crash comes back as -1 and fails the
        // comparison with 0.
        const std::optional<int> exitCode = window.waitForExit(2000);
        QVERIFY2(exitCode.has_value(), "still running 2 s after the request");
        QCOMPARE(*exitCode, 0);
        qInfo("ended %lld ms after the request", qint64(clock.elapsed()));
    }

    // A root shell or a bare Xvfb sets no runtime directory; Qt copes, and says so unasked.
    void startsWithoutWordsOnAMissingRuntimeDirectory()
    {
        // ProgramWindow sets this variable to the temporary directory by default. Extra entries
        // are applied after that, so this one replaces it with an empty value.
        ProgramWindow window(m_program->server(), {QStringLiteral("XDG_RUNTIME_DIR=")});
        QVERIFY2(window.isShown(), qPrintable(window.error()));
        const ViewCheck &check = m_program->check();
        QVERIFY(check.shows(check.settledOn(window, ViewerRules().view()), ViewerRules().view()));
        QVERIFY(window.click(ScreenLayout::clickPoint("Command1")));
        const std::optional<int> exitCode = window.waitForExit(2000);
        QVERIFY2(exitCode.has_value(), "still running 2 s after Exit");
        QCOMPARE(*exitCode, 0);
        // Read after the program has ended, so words printed on the way out are included. Standard
        // error is merged into it.
        const QString output = window.output();
        QVERIFY2(!output.contains(QLatin1String("QStandardPaths")), qPrintable(output));
    }

    void windowIsFixedWithoutMinimiseOrMaximise()
    {
        ProgramWindow window(m_program->server());
        QVERIFY2(window.isShown(), qPrintable(window.error()));
        const QString sizeHints = property(window, QStringLiteral("WM_NORMAL_HINTS"));
        // Equal minimum and maximum sizes are what fix the window's size, so both lines are
        // needed.
        QVERIFY2(sizeHints.contains(QLatin1String("program specified minimum size: 707 by 482")),
                 qPrintable(sizeHints));
        QVERIFY2(sizeHints.contains(QLatin1String("program specified maximum size: 707 by 482")),
                 qPrintable(sizeHints));

        const QString motif = property(window, QStringLiteral("_MOTIF_WM_HINTS"));
        // Picks the first three hexadecimal words. From "= 0x3, 0x24, 0x1a" come flags 3,
        // functions 36 (4 + 32) and decorations 26 (2 + 8 + 16), which pass all the checks below.
        const QRegularExpression numbers(
            QStringLiteral("= (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)"));
        const QRegularExpressionMatch match = numbers.match(motif);
        QVERIFY2(match.hasMatch(), qPrintable(motif));
        // Base 16 accepts the 0x prefix that the pattern captures.
        const auto field = [&](int n) { return match.captured(n).toULong(nullptr, 16); };
        const unsigned long flags = field(1);
        const unsigned long functions = field(2);
        const unsigned long decorations = field(3);
        // Without both fields a window manager falls back to offering everything.
        QVERIFY2((flags & motifFunctionsSet) && (flags & motifDecorationsSet), qPrintable(motif));
        // "All" inverts the meaning of the other bits, so it must be clear too.
        QVERIFY2(!(functions & (motifFunctionAll | motifFunctionMinimize | motifFunctionMaximize)),
                 qPrintable(motif));
        // A functions word of 0 would pass the check above, so the close bit is asked for
        // separately.
        QVERIFY2(functions & motifFunctionClose, qPrintable(motif));
        QVERIFY2(!(decorations &
                   (motifDecorationAll | motifDecorationMinimize | motifDecorationMaximize)),
                 qPrintable(motif));
        // Likewise, a window with no decorations at all would pass without this.
        QVERIFY2(decorations & motifDecorationTitle, qPrintable(motif));
    }

    // With too few colours Qt has nothing to paint the window with: the program says so and
    // ends, rather than showing a black window.
    void startsOnlyOnAScreenThatCanDrawIt_data()
    {
        QTest::addColumn<int>("colourDepth");
        QTest::addColumn<bool>("shows");
        QTest::newRow("256 colours") << 8 << false;
        QTest::newRow("15-bit colour") << 15 << true;
        QTest::newRow("16-bit colour") << 16 << true;
    }
    void startsOnlyOnAScreenThatCanDrawIt()
    {
        QFETCH(int, colourDepth);
        QFETCH(bool, shows);
        // Declared before the window, so it is destroyed after it and the program never loses its
        // display while being stopped.
        const XServer server(QSize(1024, 768), colourDepth);
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        ProgramWindow window(server);
        QCOMPARE(window.isShown(), shows);
        if (shows)
            return;
        const std::optional<int> exitCode = window.waitForExit(5000);
        QVERIFY2(exitCode.has_value(), "still running without a window");
        // Any code but 0 will do here. The message asked for below tells the program's own refusal
        // from a crash, which waitForExit reports as -1.
        QVERIFY(*exitCode != 0);
        const QString output = window.output();
        QVERIFY2(output.contains(QStringLiteral("brelloq-database: The screen shows 8-bit colour")),
                 qPrintable(output));
    }

    // Qt's own command-line options, which would mirror the window or replace its caption,
    // have no effect: the program takes no command line.
    void commandLineChangesNothing()
    {
        // Runs the program once and returns its picture and captions; the window is gone on
        // return, so the two runs do not overlap. When no window appears, the picture is null and
        // the text is the error.
        const auto opened = [this](const QStringList &arguments) {
            ProgramWindow window(m_program->server(), {}, arguments);
            if (!window.isShown())
                return std::pair{QImage(), window.error()};
            const ViewCheck &check = m_program->check();
            // Braces fix the order from left to right: the window settles first, then its
            // properties are read.
            return std::pair{check.settledOn(window, ViewerRules().view()),
                             property(window, QStringLiteral("_NET_WM_NAME")) +
                                 property(window, QStringLiteral("WM_NAME"))};
        };
        const auto [plain, plainCaption] = opened({});
        QVERIFY2(!plain.isNull(), qPrintable(plainCaption));
        // Without this, two runs with the same wrong caption would still agree below.
        QVERIFY2(plainCaption.contains(WindowLayout::caption()), qPrintable(plainCaption));

        const auto [withOptions, captionWithOptions] =
            opened({"-reverse", "-qwindowtitle", "X", "-style", "windows"});
        QVERIFY2(!withOptions.isNull(), qPrintable(captionWithOptions));
        // The text joins both name properties, so a change to either one shows.
        QCOMPARE(captionWithOptions, plainCaption);
        QVERIFY2(samePixels(withOptions, plain),
                 qPrintable(keepForInspection(withOptions, "started with Qt options")));
    }

    void scaleFactorTwoDrawsCrispPicturesAndWholeCaptions()
    {
        constexpr int factor = 2;
        // The server's environment drops QT_SCALE_FACTOR, but extra entries are added after that,
        // so the program does receive this one.
        ProgramWindow window(m_program->server(), {QStringLiteral("QT_SCALE_FACTOR=2")});
        QVERIFY2(window.isShown(), qPrintable(window.error()));
        const ViewCheck &check = m_program->check();
        const ExpectedView opened = ViewerRules().view();
        // ViewCheck::shows measures at scale 1, so the two picture areas are compared here at
        // doubled positions. Expected pixels are repeated in 2x2 blocks, so a picture smoothed
        // while being enlarged does not match.
        const auto showsAtTwice = [&](const QImage &shot, const ExpectedView &view) {
            return samePixels(shot.copy(scaled(ScreenLayout::boardSpot, factor)),
                              magnified(check.expectedBoardSpot(view, shot.pixel(2, 2)), factor)) &&
                   samePixels(shot.copy(scaled(ScreenLayout::cardBox, factor)),
                              magnified(check.expectedCard(view), factor));
        };
        QImage shot = settledScreenshot(
            window, [&](const QImage &image) { return showsAtTwice(image, opened); });
        // Twice the fixed size of 707 by 482.
        QCOMPARE(shot.size(), QSize(1414, 964));
        QVERIFY2(showsAtTwice(shot, opened),
                 qPrintable(keepForInspection(shot, "scale 2 as opened")));
        checkCaptionsWhole(shot, factor,
                           {"Command1", "Label1", "Label2", "Frame2", "Option33", "Option34",
                            "Command2", "Command3"});

        // Without the variant buttons over them, the model captions of both brands.
        ViewerRules rules;
        // The model is kept from one click to the next, as the window is, so the second view
        // builds on the first.
        for (const QString &control : {QStringLiteral("Option1"), QStringLiteral("Option33")}) {
            // Click points are logical, while xdotool counts the screen's own pixels: (50, 20) has
            // to become (100, 40).
            QVERIFY(window.click(ScreenLayout::clickPoint(control.toStdString()) * factor));
            rules.click(control);
            shot = settledScreenshot(
                window, [&](const QImage &image) { return showsAtTwice(image, rules.view()); });
            QVERIFY2(showsAtTwice(shot, rules.view()),
                     qPrintable(keepForInspection(shot, "scale 2 after " + control)));
            QStringList shownSlots;
            // Hidden slots are left out because they have no caption and would fail for want of
            // ink.
            for (int slot = 1; slot <= 32; ++slot) {
                if (rules.slotVisible(slot))
                    shownSlots << ScreenLayout::slotName(slot);
            }
            checkCaptionsWhole(shot, factor, shownSlots);
        }
    }
};

// The test process needs no GUI application of its own: QImage works without one, and the windows
// belong to the child processes.
QTEST_GUILESS_MAIN(WindowTest)
#include "tst_gui_window.moc"
