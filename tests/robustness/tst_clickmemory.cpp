// SPDX-License-Identifier: MIT
// Long sessions of random clicks in one window: after every click the window shows what the
// tests' model of the rules says, and nothing accumulates - no objects, no windows, no memory.
// Exit is left out: it ends the session (tested with the window on its own).
#include "expectedrules.h"
#include "expectedview.h"
#include "picturebox.h"
#include "startup.h"
#include "testwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <unistd.h>

using namespace brelloq;

namespace {

// Drives one window through random clicks in step with an expected::ViewerRules model and compares
// the two after each click. Every seed gets its own window: the warm-up clicks come first, then
// object, window and memory counts are taken as a baseline, and the measured clicks must leave
// those counts where they were, apart from a small allowance for memory. The warm-up lets whatever
// is created once, on first use, settle before the baseline is taken.
constexpr int warmUpClicks = 1000;
constexpr int measuredClicks = 10000;
// Spread over the 10000 measured clicks, 2 MiB is about 210 bytes a click, so a steady leak above
// that rate fails the test.
constexpr qint64 residentGrowthLimit = 2 * 1024 * 1024;

// AddressSanitizer holds freed memory in quarantine, so resident memory then measures its
// allocator, not the program; the clicks still run, for the sanitizers' sake.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentMemoryIsMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in an #if of its own because a preprocessor without __has_feature could
// not parse the call, even behind a defined() check on the same line.
constexpr bool residentMemoryIsMeaningful = false;
#else
constexpr bool residentMemoryIsMeaningful = true;
#endif
#else
constexpr bool residentMemoryIsMeaningful = true;
#endif

qint64 residentBytes()
{
    // The kernel gives the sizes in pages, the resident one second: "5000 1200 ..." with 4096-byte
    // pages yields 4915200 bytes. A file that cannot be opened or split gives -1, which the test
    // rejects for its baseline.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

} // namespace

class ClickMemoryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWindow> m_window;

    // Valid between init() and cleanup(), while m_window holds a window.
    brelloq::MainWindow *window() const { return m_window->get(); }

    template<typename Widget = QWidget> Widget *control(const QString &name) const
    {
        return m_window->control<Widget>(name);
    }

    bool isChecked(const QString &name) const
    {
        return control<QAbstractButton>(name)->isChecked();
    }

    std::set<int> visibleItems(ControlFamily array, int count) const
    {
        std::set<int> visible;
        for (int item = 0; item < count; ++item) {
            // isVisibleTo asks whether the picture would show if the window did, so the answer
            // doesn't depend on the window itself being on screen.
            if (window()->widgets().picture({array, item})->isVisibleTo(window()))
                visible.insert(item);
        }
        return visible;
    }

    // Empty when the window agrees with the model after a handler; otherwise the first fault.
    QString mismatch(const expected::ViewerRules &rules) const
    {
        const expected::ExpectedView shown{
            visibleItems(ControlFamily::Image1, expected::boardCount),
            visibleItems(ControlFamily::Image2, expected::phoneCount),
            control("Command2")->isVisibleTo(window())};
        if (!(shown == rules.view()))
            return QStringLiteral("shows %1, expected %2")
                .arg(expected::describe(shown), expected::describe(rules.view()));
        // ExpectedView has one flag for both variant buttons. Command2 stood for it above, so
        // Command3 needs its own check.
        if (control("Command3")->isVisibleTo(window()) != rules.view().variantButtons)
            return QStringLiteral("the variant buttons differ in visibility");

        const bool sagem = isChecked("Option33");
        // Equal readings mean that both brand buttons are selected or neither is; after this, the
        // Sagem reading alone tells the brand.
        if (sagem == isChecked("Option34"))
            return QStringLiteral("the brand buttons read %1 selected")
                .arg(sagem ? "both" : "none");
        if (sagem != (rules.brand() == expected::Brand::Sagem))
            return QStringLiteral("the wrong brand is selected");

        for (int slot = 1; slot <= expected::slotCount; ++slot) {
            const QString name = QStringLiteral("Option%1").arg(slot);
            // Hidden slots are checked too, because a selected slot stays selected while the other
            // brand hides it.
            if (isChecked(name) != (slot == rules.selectedSlot()))
                return name + QStringLiteral(" is wrongly (un)selected");
            if (control(name)->isVisibleTo(window()) != rules.slotVisible(slot))
                return name + QStringLiteral(" is wrongly shown or hidden");
            const expected::Slot &row = expected::slot(slot);
            // Slots 19 to 32 have no Sagem entry and keep their Motorola caption under either
            // brand: slot 19 must read "E1000" even while hidden.
            const QString &caption = sagem && row.sagem ? row.sagem->caption : row.motorola.caption;
            if (control<QAbstractButton>(name)->text() != caption)
                return name + QStringLiteral(" has the other brand's caption");
        }
        return {};
    }

    // Clicks a button that the model calls clickable, chosen at random, lets the window
    // repaint, and checks the window against the model.
    void clickRandomly(QRandomGenerator &random, expected::ViewerRules &rules, int clicks)
    {
        for (int click = 0; click < clicks; ++click) {
            // Asked again before each click, since clicks show and hide buttons: 20 are clickable
            // under Sagem, and up to 36 under Motorola with the variant buttons. The list is never
            // empty, so bounded() has a valid range.
            const QStringList clickable = rules.clickableControls();
            const QString chosen = clickable[random.bounded(int(clickable.size()))];
            auto *button = control<QAbstractButton>(chosen);
            QVERIFY2(button && button->isVisibleTo(window()), qPrintable(chosen));
            button->click();
            QCoreApplication::processEvents();
            // The model takes the same click before the comparison; left out, it would lag one
            // step behind the window.
            rules.click(chosen);
            const QString fault = mismatch(rules);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(
                         QStringLiteral("click %1, on %2: %3").arg(click + 1).arg(chosen, fault)));
        }
    }

private slots:
    void initTestCase() { prepareApplication(); }

    void init()
    {
        // Runs before each data row, so every seed starts from the view of a newly opened window.
        m_window = std::make_unique<TestWindow>();
        QVERIFY(m_window->show());
    }

    void cleanup() { m_window.reset(); }

    void tenThousandClicksFollowTheRulesAndLeaveMemoryFlat_data()
    {
        QTest::addColumn<quint32>("seed");
        // Rows are named after their seeds, so a failure report tells which click sequence to
        // repeat.
        QTest::newRow("20261221") << quint32(20261221);
        // Its first click is a variant button, before any model is selected.
        QTest::newRow("32") << quint32(32);
        QTest::newRow("7049") << quint32(7049);
    }

    void tenThousandClicksFollowTheRulesAndLeaveMemoryFlat()
    {
        QFETCH(quint32, seed);
        // One generator serves both phases, so the measured clicks continue the sequence instead
        // of replaying the warm-up.
        QRandomGenerator random(seed);
        expected::ViewerRules rules;
        QVERIFY2(mismatch(rules).isEmpty(), qPrintable(mismatch(rules)));
        clickRandomly(random, rules, warmUpClicks);
        // A failed QVERIFY2 returns from clickRandomly alone, so the test has to stop itself here.
        if (QTest::currentTestFailed())
            return;

        // Compared for equality later: a single child object left behind under the window is
        // enough to fail.
        const qsizetype objects = window()->findChildren<QObject *>().size();
        const qsizetype windows = QApplication::topLevelWidgets().size();
        const qint64 resident = residentBytes();
        QVERIFY(resident > 0);

        clickRandomly(random, rules, measuredClicks);
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(m_window->errors().isEmpty(), qPrintable(m_window->errors().join('\n')));
        QCOMPARE(window()->findChildren<QObject *>().size(), objects);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        const qint64 growth = residentBytes() - resident;
        // Reported before the early return below, so the figure also appears in sanitizer runs,
        // where the limit isn't applied.
        qInfo("resident memory grew by %lld KiB over %d clicks", growth / 1024, measuredClicks);
        if (!residentMemoryIsMeaningful)
            return;
        QVERIFY2(growth < residentGrowthLimit,
                 qPrintable(QStringLiteral("resident memory grew by %1 KiB over %2 clicks")
                                .arg(growth / 1024)
                                .arg(measuredClicks)));
    }
};

QTEST_MAIN(ClickMemoryTest)
#include "tst_clickmemory.moc"
