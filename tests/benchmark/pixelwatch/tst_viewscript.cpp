// SPDX-License-Identifier: MIT
// The watcher's reading of its view scripts and processor lists. A step it accepted without
// probes would count as shown at once and time nothing, so every such script is refused.
#include "viewscript.h"
#include "watchedprocess.h"

#include <QTest>
#include <sstream>
#include <stdexcept>

using namespace brelloq::bench;

// Lets the data table below have a column of processor numbers.
Q_DECLARE_METATYPE(std::vector<int>)

class ViewScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAWholeScript()
    {
        // In a 20 by 10 window the probe at 19,9 is the last valid pixel. The script also covers a
        // colour in mixed case and a blank line between steps, both of which must be accepted.
        std::istringstream text("window 20 10\n"
                                "step first-view\n"
                                "probe 0 0 efefef\n"
                                "probe 19 9 0A0b0C\n"
                                "\n"
                                "step brand click 5 6\n"
                                "probe 3 4 123456\n");
        const ViewScript script = readViewScript(text);
        QCOMPARE(script.width, 20);
        QCOMPARE(script.height, 10);
        QCOMPARE(script.steps.size(), std::size_t(2));
        const ViewStep &first = script.steps[0];
        QCOMPARE(first.label, std::string("first-view"));
        // The first step has no click because it stands for the view the program opens with; each
        // later step must have one.
        QVERIFY(!first.click);
        QCOMPARE(first.probes.size(), std::size_t(2));
        QCOMPARE(first.probes[1].x, 19);
        QCOMPARE(first.probes[1].y, 9);
        QCOMPARE(first.probes[1].rgb, 0x0a0b0cu);
        const ViewStep &click = script.steps[1];
        QCOMPARE(click.label, std::string("brand"));
        QVERIFY(click.click);
        QCOMPARE(click.click->x, 5);
        QCOMPARE(click.click->y, 6);
        QCOMPARE(click.probes.front().rgb, 0x123456u);
    }

    void refusesFaultyScripts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("complaint");
        const QString head = QStringLiteral("window 20 10\nstep first-view\nprobe 1 1 ffffff\n");
        QTest::newRow("nothing") << QString() << "no steps";
        // A step without probes is reported by its label, not by a line number.
        QTest::newRow("a step without probes") << head + "step brand click 2 2\n"
                                               << "'brand' has no probes";
        QTest::newRow("a first step with a click")
            << "window 20 10\nstep first-view click 1 1\nprobe 1 1 ffffff\n"
            << "line 2";
        QTest::newRow("a later step without a click") << head + "step brand\n"
                                                      << "line 4";
        // Columns run from 0 to 19, so 20 is the first one outside; the click below does the same
        // for rows with 10.
        QTest::newRow("a probe outside the window")
            << "window 20 10\nstep first-view\nprobe 20 0 ffffff\n"
            << "outside";
        QTest::newRow("a click outside the window")
            << head + "step brand click 0 10\nprobe 1 1 000000\n"
            << "outside";
        QTest::newRow("a short colour") << "window 20 10\nstep first-view\nprobe 1 1 fff\n"
                                        << "line 3";
        QTest::newRow("a colour that is not hex")
            << "window 20 10\nstep first-view\nprobe 1 1 ffffzz\n"
            << "line 3";
        QTest::newRow("words left over") << "window 20 10\nstep first-view\nprobe 1 1 ffffff 7\n"
                                         << "line 3";
        QTest::newRow("a step before the window") << "step first-view\n"
                                                  << "line 1";
        QTest::newRow("a probe before any step") << "window 20 10\nprobe 1 1 ffffff\n"
                                                 << "line 2";
        QTest::newRow("an empty window") << "window 0 10\n"
                                         << "line 1";
        QTest::newRow("an unknown keyword") << head + "wait 5\n"
                                            << "unknown keyword 'wait'";
    }

    // Each script must be refused with a std::runtime_error whose message contains the complaint.
    // Only that part is compared, so the wording around it may change, but line numbers and labels
    // may not.
    void refusesFaultyScripts()
    {
        QFETCH(QString, text);
        QFETCH(QString, complaint);
        std::istringstream in(text.toStdString());
        try {
            readViewScript(in);
            // QFAIL records the failure and returns instead of throwing, so the handler below does
            // not take it for a refusal.
            QFAIL("accepted");
        } catch (const std::runtime_error &error) {
            QVERIFY2(QString::fromStdString(error.what()).contains(complaint), error.what());
        }
    }

    void readsProcessorLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<int>>("cpus");
        QTest::newRow("one") << "3" << std::vector<int>{3};
        QTest::newRow("a range") << "0-3" << std::vector<int>{0, 1, 2, 3};
        QTest::newRow("ranges and single ones") << "0-1,4,6-7" << std::vector<int>{0, 1, 4, 6, 7};
        // An empty vector marks a text that must be refused. The texts cover a missing number at
        // either end of a range, a descending range, an empty item, trailing letters and a number
        // that is too large.
        for (const char *faulty : {"", "a", "3-1", "-2", "1-", "1,,2", "2x", "0-3x", "99999"})
            QTest::addRow("refused: '%s'", faulty) << faulty << std::vector<int>{};
    }

    // One body serves both kinds of row. A valid text must give exactly the listed processors,
    // with ranges including both ends, so "0-1,4,6-7" gives 0, 1, 4, 6, 7. A faulty text that
    // yields processors fails against the empty vector.
    void readsProcessorLists()
    {
        QFETCH(QString, text);
        QFETCH(std::vector<int>, cpus);
        try {
            QCOMPARE(parseProcessorList(text.toStdString()), cpus);
        } catch (const std::invalid_argument &) {
            // A refusal is right only for rows that expect no processors.
            QVERIFY2(cpus.empty(), "a valid list was refused");
        }
    }
};

// Runs without a GUI application object, so these tests need no display.
QTEST_GUILESS_MAIN(ViewScriptTest)
#include "tst_viewscript.moc"
