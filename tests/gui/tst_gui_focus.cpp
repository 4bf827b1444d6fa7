// SPDX-License-Identifier: MIT
// Keyboard focus in the real window: where the first focus lies and where Tab takes it, read
// from the focus rectangle that the style draws once the keyboard has moved the focus.
#include "screenlayout.h"
#include "viewcheck.h"
#include "wholeprogram.h"
#include "windowlayout.h"

#include <QTest>
#include <memory>

using namespace brelloq;
using namespace brelloq::gui;

namespace {

// The smallest control whose box holds every changed pixel: the one that gained the focus
// rectangle.
QString controlHolding(const QRect &changed)
{
    if (changed.isEmpty())
        return QStringLiteral("(nothing drawn)");
    QString best = QStringLiteral("(no single control)");
    int bestArea = std::numeric_limits<int>::max();
    for (const ControlLayout &layout : WindowLayout::singleControls()) {
        const QString name = layout.id.text();
        const QRect box = ScreenLayout::controlBox(name.toStdString());
        const int area = box.width() * box.height();
        if (box.contains(changed) && area < bestArea) {
            best = name;
            bestArea = area;
        }
    }
    return best;
}

} // namespace

class FocusTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WholeProgram> m_program;
    std::unique_ptr<ProgramWindow> m_window;

    QImage settled() const
    {
        return settledScreenshot(*m_window, [](const QImage &) { return true; });
    }

private slots:
    void initTestCase()
    {
        m_program = std::make_unique<WholeProgram>();
        QVERIFY2(m_program->error().isEmpty(), qPrintable(m_program->error()));
    }

    void init()
    {
        m_window = std::make_unique<ProgramWindow>(m_program->server());
        QVERIFY2(m_window->isShown(), qPrintable(m_window->error()));
        const ViewCheck &check = m_program->check();
        const QImage shot = check.settledOn(*m_window, ViewerRules().view());
        QVERIFY(check.shows(shot, ViewerRules().view()));
        QVERIFY(m_window->focusWindow());
    }

    void cleanup() { m_window.reset(); }

    // Space presses the focused button: A630's pictures show only if Option1 has the focus.
    void firstFocusIsOption1()
    {
        QVERIFY(m_window->key(QStringLiteral("space")));
        ViewerRules rules;
        rules.click(QStringLiteral("Option1"));
        const ViewCheck &check = m_program->check();
        const QImage shot = check.settledOn(*m_window, rules.view());
        const QString fault = check.mismatch(shot, rules.view());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Tab stops at each control in TabIndex order; a group of option buttons is one stop,
    // its selected button (or the focused one), and the arrow keys move within the group.
    // A road's steps are clicks on a control or "press KEY" (an xdotool key name).
    void tabWalksTheTabOrder_data()
    {
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("focusAfterEachKey");
        QTest::newRow("as opened, from Option1")
            << QStringList{} << "Tab"
            << QStringList{"Command1", "Command2", "Command3", "Option33", "Option34", "Option1"};
        QTest::newRow("V3i selected: the model group's stop is V3i")
            << QStringList{"Option10"} << "Tab"
            << QStringList{"Command1", "Command2", "Command3", "Option33", "Option34", "Option10"};
        // The click leaves the focus on Sagem; the variant buttons are hidden and skipped.
        QTest::newRow("under Sagem, from Option33")
            << QStringList{"Option33"} << "Tab"
            << QStringList{"Option34", "Option1", "Command1", "Option33"};
        // The selected or focused model is hidden under Sagem: the models are entered at the
        // first one shown.
        QTest::newRow("V22x, then Sagem")
            << QStringList{"Option25", "Option33"} << "Tab"
            << QStringList{"Option34", "Option1", "Command1", "Option33"};
        QTest::newRow("V22x, then Sagem, backwards")
            << QStringList{"Option25", "Option33"} << "shift+Tab"
            << QStringList{"Command1", "Option1", "Option34", "Option33"};
        QTest::newRow("an arrow onto E1000, then Sagem")
            << QStringList{"press Right", "Option33"} << "Tab"
            << QStringList{"Option34", "Option1", "Command1", "Option33"};
    }

    void tabWalksTheTabOrder()
    {
        QFETCH(QStringList, road);
        QFETCH(QString, key);
        QFETCH(QStringList, focusAfterEachKey);
        for (const QString &step : road) {
            if (step.startsWith(QLatin1String("press ")))
                QVERIFY(m_window->key(step.mid(6)));
            else
                QVERIFY(m_window->click(ScreenLayout::clickPoint(step.toStdString())));
        }
        // Each key moves the focus rectangle from one control to the next: what changes
        // outside the control that had the focus is the new one's rectangle. A road ends with
        // the focus where its last click left it, or on Option1 as the window opens.
        QString focused = road.isEmpty() ? QStringLiteral("Option1") : road.last();
        QVERIFY(!focused.startsWith(QLatin1String("press ")));
        QImage before = settled();
        QStringList walked;
        for (const QString &expected : focusAfterEachKey) {
            QVERIFY(m_window->key(key));
            QImage shot = settled();
            for (int poll = 0; poll < 20 && samePixels(shot, before); ++poll)
                shot = settled();
            walked << controlHolding(ImageCompare::changedArea(
                before, shot, ScreenLayout::controlBox(focused.toStdString())));
            QVERIFY2(walked.last() == expected,
                     qPrintable(QStringLiteral("%1 %2 reached %3, expected %4; walked: %5")
                                    .arg(key)
                                    .arg(walked.size())
                                    .arg(walked.last(), expected, walked.join(' '))));
            before = shot;
            focused = walked.last();
        }
    }
};

QTEST_GUILESS_MAIN(FocusTest)
#include "tst_gui_focus.moc"
