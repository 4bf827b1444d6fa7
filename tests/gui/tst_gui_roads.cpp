// SPDX-License-Identifier: MIT
// The real program in its own X server: clicks on real pixels, results read back from
// screenshots and compared with the picture files.
#include "expectedview.h"
#include "referencepictures.h"
#include "screenlayout.h"
#include "viewcheck.h"
#include "xsession.h"

#include <QRandomGenerator>
#include <QTest>
#include <memory>

using namespace brelloq::gui;

namespace {

// Drives the program's window with real clicks and checks each result against ViewerRules. Each
// test gets a new window and starts its own rules, and clickAndCompare() then moves both forward
// together: it clicks, tells the rules, waits for the expected view and compares the screenshot.
// The two stay in step only if every click that matters goes through it. Fixed roads also compare
// the rules with views written out by hand, so an error shared by window and rules can still show.
struct RoadStep
{
    QString control;
    ExpectedView after;
};

using Road = QList<RoadStep>;

// A spot in Frame1, in window pixels.
QPoint inFrame1(int x, int y)
{
    return ScreenLayout::controlBox("Frame1").topLeft() + QPoint(x, y);
}

} // namespace

// Qt Test stores the column as a QVariant, which needs the type declared, and the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Road)

class RoadsTest : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the window goes before the server it was opened
    // on.
    std::unique_ptr<XServer> m_server;
    std::unique_ptr<ReferencePictures> m_pictures;
    std::unique_ptr<ViewCheck> m_check;
    std::unique_ptr<ProgramWindow> m_window;

    // The screenshot that clickAndCompare() judged last, kept so that a test can check slots in
    // the same picture without taking another.
    QImage m_lastShot;

    // Clicks, then waits for the window to show what the rules expect; the mismatch if not.
    QString clickAndCompare(ViewerRules &rules, const QString &control, QPoint point)
    {
        // A failed click returns before the rules move, so they never run ahead of the window
        // here.
        if (!m_window->click(point))
            return QStringLiteral("xdotool could not click");
        // The rules must move first, because the wait below is for the view after the click, not
        // the one before it.
        rules.click(control);
        const QImage shot = m_check->settledOn(*m_window, rules.view());
        m_lastShot = shot;
        const QString fault = m_check->mismatch(shot, rules.view());
        // An empty text means a match. Otherwise the screenshot is kept under the test's name,
        // with the row's tag added where there is one; currentDataTag() is null in a test without
        // data rows.
        return fault.isEmpty()
                   ? fault
                   : fault +
                         keepForInspection(
                             shot, QTest::currentDataTag()
                                       ? QStringLiteral("%1 %2").arg(QTest::currentTestFunction(),
                                                                     QTest::currentDataTag())
                                       : QString::fromLatin1(QTest::currentTestFunction()));
    }

    // Clicks the middle of the control's click area, for steps where the exact spot does not
    // matter.
    QString clickAndCompare(ViewerRules &rules, const QString &control)
    {
        return clickAndCompare(rules, control, ScreenLayout::clickPoint(control.toStdString()));
    }

private slots:
    void initTestCase()
    {
        // The order matters: the server must run before init() opens a window on it, and the
        // pictures must have loaded before ViewCheck is built on them.
        m_server = std::make_unique<XServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->error()));
        m_pictures = std::make_unique<ReferencePictures>();
        QVERIFY2(m_pictures->error().isEmpty(), qPrintable(m_pictures->error()));
        m_check = std::make_unique<ViewCheck>(*m_pictures);
    }

    void init()
    {
        // Qt Test calls init() before each data row as well as each plain test, so no row inherits
        // a selection or brand from the one before. That is why a new ViewerRules matches the
        // window.
        m_window = std::make_unique<ProgramWindow>(*m_server);
        QVERIFY2(m_window->isShown(), qPrintable(m_window->error()));
    }

    void cleanup() { m_window.reset(); }

    void startStateShowsBoardZeroPhoneNineAndBothVariantButtons()
    {
        const ViewerRules rules;
        // Written out here so that the rules' own starting values are tested too, before the
        // window is compared with the same view.
        const ExpectedView stored{{0}, {0, 4, 5, 6, 7, 8, 9}, true};
        QCOMPARE(describe(rules.view()), describe(stored));
        const QImage shot = m_check->settledOn(*m_window, stored);
        const QString fault = m_check->mismatch(shot, stored);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + keepForInspection(shot, "start state")));
        // The view covers only pictures and variant buttons, so the slots need their own check: a
        // slot box that looks like bare frame was not drawn.
        for (int slot = 1; slot <= 32; ++slot) {
            const QRect box = ScreenLayout::controlBox(ScreenLayout::slotName(slot).toStdString());
            QVERIFY2(!ViewCheck::showsFrameBackground(shot, box),
                     qPrintable(QString::number(slot)));
        }
    }

    void roads_data()
    {
        QTest::addColumn<Road>("road");
        // Slot 10 has boards 9 and 22 under one phone photo, so only the board may change between
        // these steps.
        QTest::newRow("V3i, then V3i - 2, then V3i - 1") << Road{{"Option10", {{9}, {9}, true}},
                                                                 {"Command3", {{22}, {9}, true}},
                                                                 {"Command2", {{9}, {9}, true}}};
        QTest::newRow("Sagem, then Motorola shows the C38x pair")
            << Road{{"Option33", {{35}, {31}, false}}, {"Option34", {{1}, {1}, false}}};
        // No slot is selected in a new window, so the rules find no variants and expect no board,
        // no phone and no variant buttons.
        QTest::newRow("a variant button before any model empties the view")
            << Road{{"Command2", {{}, {}, false}}};
        QTest::newRow("E1070 and its second board")
            << Road{{"Option26", {{28}, {26}, true}}, {"Command3", {{29}, {26}, true}}};
        // Slot 7 has other pictures under each brand; this row covers the Sagem pair, 41 and 37.
        QTest::newRow("L7 under Sagem has no variant buttons")
            << Road{{"Option33", {{35}, {31}, false}}, {"Option7", {{41}, {37}, false}}};
        // The rules still hold slot 10 after the brand switches, yet the buttons return only with
        // a new click on it.
        QTest::newRow("a brand switch hides the variant buttons until V3i is clicked again")
            << Road{{"Option10", {{9}, {9}, true}},
                    {"Option33", {{35}, {31}, false}},
                    {"Option34", {{1}, {1}, false}},
                    {"Option10", {{9}, {9}, true}}};
        QTest::newRow("the narrow photos stand further right")
            << Road{{"Option31", {{33}, {29}, false}},
                    {"Option33", {{35}, {31}, false}},
                    {"Option18", {{52}, {48}, false}}};
        QTest::newRow("a selected slot clicked again shows the same view")
            << Road{{"Option5", {{4}, {4}, false}}, {"Option5", {{4}, {4}, false}}};
    }

    void roads()
    {
        QFETCH(Road, road);
        ViewerRules rules;
        // The steps of a road build on each other: window and rules carry on from the step before,
        // and the first mismatch ends the row.
        for (const RoadStep &step : road) {
            const QString fault = clickAndCompare(rules, step.control);
            QVERIFY2(fault.isEmpty(), qPrintable(step.control + QStringLiteral(": ") + fault));
            // The table is written out by hand; it keeps the model honest too.
            QCOMPARE(describe(rules.view()), describe(step.after));
        }
    }

    void sagemHidesTheMotorolaOnlySlotsAndMotorolaShowsThemAgain()
    {
        ViewerRules rules;
        QString fault = clickAndCompare(rules, "Option33");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QImage shot = m_lastShot;
        // Slots 19 to 32 are the ones that slotVisible() ties to Motorola, so under Sagem each of
        // their boxes must look like bare frame.
        for (int slot = 19; slot <= 32; ++slot) {
            const QRect box = ScreenLayout::controlBox(ScreenLayout::slotName(slot).toStdString());
            QVERIFY2(ViewCheck::showsFrameBackground(shot, box),
                     qPrintable(QStringLiteral("slot %1 still drawn under Sagem").arg(slot)));
        }
        // Where the hidden V22x was, a click reaches only the frame.
        QVERIFY(m_window->click(ScreenLayout::clickPoint("Option25")));
        // The rules are not told of this click, so they still expect boards 35 and phones 31. Any
        // settled picture is accepted here, as the comparison below does the judging.
        shot = settledScreenshot(*m_window, [](const QImage &) { return true; });
        fault = m_check->mismatch(shot, rules.view());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        fault = clickAndCompare(rules, "Option34");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        shot = m_lastShot;
        // The same boxes must be drawn again, which shows that the switch back restores the slots
        // as well as the pictures.
        for (int slot = 19; slot <= 32; ++slot) {
            const QRect box = ScreenLayout::controlBox(ScreenLayout::slotName(slot).toStdString());
            QVERIFY2(!ViewCheck::showsFrameBackground(shot, box),
                     qPrintable(QStringLiteral("slot %1 not drawn under Motorola").arg(slot)));
        }
    }

    void clicksHitTheControlOnTop_data()
    {
        // The setup steps click at default points; only the last click uses the given point. The
        // control named is the one that must answer there, even where another control's box covers
        // the same spot.
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("point");

        // The caption point is 30 columns in, well past the indicator that clickPoint() aims at,
        // so the two rows test separate parts of the button.
        const QRect motorola = ScreenLayout::controlBox("Option34");
        QTest::newRow("Motorola's indicator, inside the Brand frame")
            << QStringList{"Option33"} << "Option34" << ScreenLayout::clickPoint("Option34");
        QTest::newRow("Motorola's caption, inside the Brand frame")
            << QStringList{"Option33"} << "Option34" << motorola.topLeft() + QPoint(30, 8);
        // From V3i's second board, so that a click taken by a slot would show its board.
        const QStringList onSecondBoard{"Option10", "Command3"};
        QTest::newRow("V3i - 1 over the bottom row of L6")
            << onSecondBoard << "Command2" << inFrame1(70, 112);
        QTest::newRow("V3i - 1 over L7") << onSecondBoard << "Command2" << inFrame1(90, 118);
        QTest::newRow("V3i - 1 over U6") << onSecondBoard << "Command2" << inFrame1(90, 133);
        // The reverse start: board 9 is showing and Command3 must bring board 22. A click that
        // fell through to V3i itself would leave board 9 and fail.
        const QStringList onFirstBoard{"Option10"};
        QTest::newRow("V3i - 2 over the bottom row of U6")
            << onFirstBoard << "Command3" << inFrame1(70, 144);
        QTest::newRow("V3i - 2 over V3") << onFirstBoard << "Command3" << inFrame1(90, 150);
        QTest::newRow("V3i - 2 over V3i") << onFirstBoard << "Command3" << inFrame1(90, 165);
    }

    void clicksHitTheControlOnTop()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, control);
        QFETCH(QPoint, point);
        ViewerRules rules;
        for (const QString &step : setup) {
            const QString fault = clickAndCompare(rules, step);
            QVERIFY2(fault.isEmpty(), qPrintable(step + QStringLiteral(": ") + fault));
        }
        // The rules go by the control's name and the window by the point, so they agree only if
        // that control took the click.
        const QString fault = clickAndCompare(rules, control, point);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void seededRandomRoad()
    {
        // The seed is printed with a failure, so setting the variable to it repeats the run. A
        // value that is not a number counts as seed 0.
        const quint32 seed = qEnvironmentVariableIsSet("BRELLOQ_GUI_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("BRELLOQ_GUI_SEED"))
                                 : 4107u;
        const int steps = 300;
        QRandomGenerator random(seed);
        ViewerRules rules;
        QStringList history;
        for (int step = 1; step <= steps; ++step) {
            // Brand and variant buttons weigh more, so that every rule comes up often.
            QStringList candidates;
            // The rules supply the names, so hidden controls are never picked. As the window opens
            // there are 32 slots, 2 brand buttons at weight 3 and 2 variant buttons at weight 6:
            // 32 + 6 + 12 = 50 entries, so a variant button comes up 12 times in 50.
            for (const QString &name : rules.clickableControls()) {
                const int weight =
                    name.startsWith(QLatin1String("Command"))                                ? 6
                    : name == QLatin1String("Option33") || name == QLatin1String("Option34") ? 3
                                                                                             : 1;
                for (int i = 0; i < weight; ++i)
                    candidates << name;
            }
            // bounded() excludes its upper limit, so the index stays in range; the brand buttons
            // are always listed, so there is always something to pick.
            const QString control = candidates.at(random.bounded(int(candidates.size())));
            const QPoint point = ScreenLayout::clickPoint(
                control.toStdString(), random.generateDouble(), random.generateDouble());
            // Recorded before the click, so that the failing step ends the printed road. The
            // message keeps the last 12 names: at step 20 it starts from index 8.
            history << control;
            const QString fault = clickAndCompare(rules, control, point);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("seed %1, step %2 (%3 at %4,%5): %6; road: %7")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(control)
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(fault, history.mid(qMax(0, step - 12)).join(' '))));
            // Slot 19 stands in for the whole group that comes and goes with the brand. The view
            // comparison says nothing about slots, so this is checked apart, in the screenshot
            // just compared.
            const bool motorolaOnlyShown =
                !ViewCheck::showsFrameBackground(m_lastShot, ScreenLayout::controlBox("Option19"));
            QVERIFY2(motorolaOnlyShown == rules.slotVisible(19),
                     qPrintable(QStringLiteral("seed %1, step %2: E1000 %3")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(motorolaOnlyShown ? "shown" : "hidden")));
        }
    }
};

// The test process opens no window of its own and needs no display: it works on QImage data, while
// the program runs in the X server started above.
QTEST_GUILESS_MAIN(RoadsTest)
#include "tst_gui_roads.moc"
