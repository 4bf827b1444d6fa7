// SPDX-License-Identifier: MIT
// The real program in its own X server: clicks on real pixels, results read back from
// screenshots and compared with the picture files.
#include "expectedroads.h"
#include "screenlayout.h"
#include "viewcheck.h"
#include "wholeprogram.h"

#include <QRandomGenerator>
#include <QTest>
#include <memory>

using namespace brelloq::gui;

namespace {

// A spot in Frame1, in window pixels.
QPoint inFrame1(int x, int y)
{
    // Offsets count from the frame's top left corner, so (70, 112) means 70 pixels right and 112
    // down from wherever the layout puts Frame1.
    return ScreenLayout::controlBox("Frame1").topLeft() + QPoint(x, y);
}

} // namespace

// Each test drives the window and a ViewerRules model side by side: a click goes to the window
// first, then to the model, and the model's view is what the next screenshot must show. The
// program set-up is shared by all tests, while the window is new for each.
class RoadsTest : public QObject
{
    Q_OBJECT

private:
    // Declared before m_window, so it is destroyed after it: the window is built on this object's
    // server.
    std::unique_ptr<WholeProgram> m_program;
    std::unique_ptr<ProgramWindow> m_window;

    // The latest screenshot that clickAndCompare compared, matching or not. A click that could not
    // be sent leaves the older one here.
    QImage m_lastShot;

    // Clicks, then waits for the window to show what the rules expect; the mismatch if not.
    QString clickAndCompare(ViewerRules &rules, const QString &control, QPoint point)
    {
        // Returning here leaves the model unmoved, since the window got no click either.
        if (!m_window->click(point))
            return QStringLiteral("xdotool could not click");
        // The model must move before the wait below, which needs the view after the click to know
        // what to wait for.
        rules.click(control);
        const QImage shot = m_program->check().settledOn(*m_window, rules.view());
        m_lastShot = shot;
        const QString fault = m_program->check().mismatch(shot, rules.view());
        // A picture is kept only for a mismatch. The data tag is null in a test without rows, such
        // as seededRandomRoad, and the function name alone then labels the picture.
        return fault.isEmpty()
                   ? fault
                   : fault +
                         keepForInspection(
                             shot, QTest::currentDataTag()
                                       ? QStringLiteral("%1 %2").arg(QTest::currentTestFunction(),
                                                                     QTest::currentDataTag())
                                       : QString::fromLatin1(QTest::currentTestFunction()));
    }

    QString clickAndCompare(ViewerRules &rules, const QString &control)
    {
        return clickAndCompare(rules, control, ScreenLayout::clickPoint(control.toStdString()));
    }

private slots:
    void initTestCase()
    {
        m_program = std::make_unique<WholeProgram>();
        QVERIFY2(m_program->error().isEmpty(), qPrintable(m_program->error()));
    }

    void init()
    {
        // Runs before every data row as well as every plain test, so a fresh ViewerRules in the
        // test body matches the window it meets.
        m_window = std::make_unique<ProgramWindow>(m_program->server());
        QVERIFY2(m_window->isShown(), qPrintable(m_window->error()));
    }

    void cleanup() { m_window.reset(); }

    void startStateShowsBoardZeroPhoneNineAndBothVariantButtons()
    {
        const ViewerRules rules;
        // Relies on the first road of the table ending in the start state; the comparison with an
        // unclicked model checks that before the window is looked at.
        const ExpectedView stored = expected::roads().front().end.view; // as opened
        QCOMPARE(describe(rules.view()), describe(stored));
        const QImage shot = m_program->check().settledOn(*m_window, stored);
        const QString fault = m_program->check().mismatch(shot, stored);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + keepForInspection(shot, "start state")));
        // Frame background where a button belongs means the button is hidden; at the start none of
        // the 32 may be.
        for (int slot = 1; slot <= 32; ++slot) {
            const QRect box = ScreenLayout::controlBox(ScreenLayout::slotName(slot).toStdString());
            QVERIFY2(!ViewCheck::showsFrameBackground(shot, box),
                     qPrintable(QString::number(slot)));
        }
    }

    void roads_data() { expected::addRoadRows(); }

    void roads()
    {
        // The rows carry only a pointer, so the road it points to has to outlive them.
        QFETCH(const expected::Road *, road);
        ViewerRules rules;
        for (const QString &control : road->clicks) {
            const QString fault = clickAndCompare(rules, control);
            QVERIFY2(fault.isEmpty(), qPrintable(control + QStringLiteral(": ") + fault));
        }
        // Needed for a road without clicks, where the loop above has compared nothing.
        const QImage shot = m_program->check().settledOn(*m_window, rules.view());
        const QString fault = m_program->check().mismatch(shot, rules.view());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The table is written out by hand; it keeps the model honest too.
        QCOMPARE(describe(rules.view()), describe(road->end.view));
    }

    void sagemHidesTheMotorolaOnlySlotsAndMotorolaShowsThemAgain()
    {
        ViewerRules rules;
        QString fault = clickAndCompare(rules, "Option33");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QImage shot = m_lastShot;
        for (int slot = 19; slot <= 32; ++slot) {
            const QRect box = ScreenLayout::controlBox(ScreenLayout::slotName(slot).toStdString());
            QVERIFY2(ViewCheck::showsFrameBackground(shot, box),
                     qPrintable(QStringLiteral("slot %1 still drawn under Sagem").arg(slot)));
        }
        // Where the hidden V22x was, a click reaches only the frame.
        QVERIFY(m_window->click(ScreenLayout::clickPoint("Option25")));
        // The click should change nothing, so there is no new view to wait for and any settled
        // picture is accepted.
        shot = settledScreenshot(*m_window, [](const QImage &) { return true; });
        // The model was not told of that click: if the hidden button took it, the window would
        // leave the view expected here.
        fault = m_program->check().mismatch(shot, rules.view());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        fault = clickAndCompare(rules, "Option34");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        shot = m_lastShot;
        for (int slot = 19; slot <= 32; ++slot) {
            const QRect box = ScreenLayout::controlBox(ScreenLayout::slotName(slot).toStdString());
            QVERIFY2(!ViewCheck::showsFrameBackground(shot, box),
                     qPrintable(QStringLiteral("slot %1 not drawn under Motorola").arg(slot)));
        }
    }

    void clicksHitTheControlOnTop_data()
    {
        // The steps in "setup" lead to the starting view, "point" is where the click lands, and
        // "control" is the one that must take it.
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("point");

        const QRect motorola = ScreenLayout::controlBox("Option34");
        QTest::newRow("Motorola's indicator, inside the Brand frame")
            << QStringList{"Option33"} << "Option34" << ScreenLayout::clickPoint("Option34");
        QTest::newRow("Motorola's caption, inside the Brand frame")
            << QStringList{"Option33"} << "Option34" << motorola.topLeft() + QPoint(30, 8);
        // From V3i's second board, so that a click taken by a slot would show its board.
        const QStringList onSecondBoard{"Option10", "Command3"};
        // Command2 has to lead back from the second board to the first, so a click that does
        // nothing fails too.
        QTest::newRow("V3i - 1 over the bottom row of L6")
            << onSecondBoard << "Command2" << inFrame1(70, 112);
        QTest::newRow("V3i - 1 over L7") << onSecondBoard << "Command2" << inFrame1(90, 118);
        QTest::newRow("V3i - 1 over U6") << onSecondBoard << "Command2" << inFrame1(90, 133);
        // The other way round: Command3 is tried from the first board, so that its click has a
        // board to change.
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
        // The model is told of the control on top, whatever lies beneath the point; a click taken
        // by another control shows as a mismatch.
        const QString fault = clickAndCompare(rules, control, point);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void seededRandomRoad()
    {
        // A value that is set but is not a number reads as 0, which then is the seed. Failure
        // messages name the seed so that a run can be repeated with it.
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
            // Asked anew at each step, because the last click may have hidden or shown controls.
            for (const QString &name : rules.clickableControls()) {
                // The weight is how often a name enters the list. With one Command button, two
                // brand buttons and ten others, the list has 6 + 6 + 10 = 22 entries, and the
                // Command button is drawn 6 times in 22.
                const int weight =
                    name.startsWith(QLatin1String("Command"))                                ? 6
                    : name == QLatin1String("Option33") || name == QLatin1String("Option34") ? 3
                                                                                             : 1;
                for (int i = 0; i < weight; ++i)
                    candidates << name;
            }
            // The upper bound is exclusive, so the index stays inside the list.
            const QString control = candidates.at(random.bounded(int(candidates.size())));
            const QPoint point = ScreenLayout::clickPoint(
                control.toStdString(), random.generateDouble(), random.generateDouble());
            // Recorded before the click, so that a failure report ends with the control that
            // failed.
            history << control;
            const QString fault = clickAndCompare(rules, control, point);
            // The report gives the last twelve controls at most: at step 50 the history holds 50
            // names and mid(38) yields those of steps 39 to 50.
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("seed %1, step %2 (%3 at %4,%5): %6; road: %7")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(control)
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(fault, history.mid(qMax(0, step - 12)).join(' '))));
            // Slot 19 stands for all the slots that Sagem hides. Its visibility is read from the
            // picture and then held against the model's own answer.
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

// The test process needs no display of its own: the window belongs to the program under test, and
// here there are only screenshots to compare.
QTEST_GUILESS_MAIN(RoadsTest)
#include "tst_gui_roads.moc"
