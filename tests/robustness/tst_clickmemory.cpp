// SPDX-License-Identifier: MIT
// Long sessions of random clicks in one window: after every click the window shows what the
// tests' model of the rules says, and nothing accumulates - no objects, no windows, no memory.
// Exit is left out: it ends the session (tested with the window on its own).
#include "expectedview.h"
#include "latin1text.h"
#include "mainwindow.h"
#include "modeltable.h"
#include "picturebox.h"
#include "runtimeerror.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <unistd.h>

using namespace brelloq;

namespace {

constexpr int warmUpClicks = 1000;
constexpr int measuredClicks = 10000;
constexpr qint64 residentGrowthLimit = 2 * 1024 * 1024;

// AddressSanitizer holds freed memory in quarantine, so resident memory then measures its
// allocator, not the program; the clicks still run, for the sanitizers' sake.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentMemoryIsMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool residentMemoryIsMeaningful = false;
#else
constexpr bool residentMemoryIsMeaningful = true;
#endif
#else
constexpr bool residentMemoryIsMeaningful = true;
#endif

qint64 residentBytes()
{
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

    std::unique_ptr<MainWindow> m_window;
    QStringList m_errors;

    // Found by the stored name, which every widget carries as its object name.
    template<typename Widget = QWidget> Widget *control(const QString &name) const
    {
        return m_window->findChild<Widget *>(name);
    }

    bool isChecked(const QString &name) const
    {
        return control<QAbstractButton>(name)->isChecked();
    }

    std::set<int> visibleItems(ControlFamily array, int count) const
    {
        std::set<int> visible;
        for (int item = 0; item < count; ++item) {
            if (m_window->widgets().picture({array, item})->isVisibleTo(m_window.get()))
                visible.insert(item);
        }
        return visible;
    }

    // Empty when the window agrees with the model after a handler; otherwise the first fault.
    QString mismatch(const gui::ViewerRules &rules) const
    {
        const gui::ExpectedView shown{visibleItems(ControlFamily::Image1, 53),
                                      visibleItems(ControlFamily::Image2, 49),
                                      control("Command2")->isVisibleTo(m_window.get())};
        if (!(shown == rules.view()))
            return QStringLiteral("shows %1, expected %2")
                .arg(gui::describe(shown), gui::describe(rules.view()));
        if (control("Command3")->isVisibleTo(m_window.get()) != rules.view().variantButtons)
            return QStringLiteral("the variant buttons differ in visibility");

        const bool sagem = isChecked("Option33");
        if (sagem == isChecked("Option34"))
            return QStringLiteral("the brand buttons read %1 selected")
                .arg(sagem ? "both" : "none");
        if (sagem != (rules.brand() == gui::Brand::Sagem))
            return QStringLiteral("the wrong brand is selected");

        for (int slot = 1; slot <= ModelTable::slotCount; ++slot) {
            const QString name = QStringLiteral("Option%1").arg(slot);
            if (isChecked(name) != (slot == rules.selectedSlot()))
                return name + QStringLiteral(" is wrongly (un)selected");
            if (control(name)->isVisibleTo(m_window.get()) != rules.slotVisible(slot))
                return name + QStringLiteral(" is wrongly shown or hidden");
            const SlotRow &row = ModelTable::slot(slot);
            const std::string_view caption =
                sagem && row.sagem ? row.sagem->caption : row.motorola.caption;
            if (control<QAbstractButton>(name)->text() != latin1(caption))
                return name + QStringLiteral(" has the other brand's caption");
        }
        return {};
    }

    // Clicks a button that the model calls clickable, chosen at random, lets the window
    // repaint, and checks the window against the model.
    void clickRandomly(QRandomGenerator &random, gui::ViewerRules &rules, int clicks)
    {
        for (int click = 0; click < clicks; ++click) {
            const QStringList clickable = rules.clickableControls();
            const QString chosen = clickable[random.bounded(int(clickable.size()))];
            auto *button = control<QAbstractButton>(chosen);
            QVERIFY2(button && button->isVisibleTo(m_window.get()), qPrintable(chosen));
            button->click();
            QCoreApplication::processEvents();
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
        m_errors.clear();
        m_window = createMainWindow();
        m_window->setErrorReporter(
            [this](const RuntimeError &error) { m_errors << error.message(); });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void tenThousandClicksFollowTheRulesAndLeaveMemoryFlat_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("20261221") << quint32(20261221);
        // Its first click is a variant button, before any model is selected.
        QTest::newRow("32") << quint32(32);
        QTest::newRow("7049") << quint32(7049);
    }

    void tenThousandClicksFollowTheRulesAndLeaveMemoryFlat()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        gui::ViewerRules rules;
        QVERIFY2(mismatch(rules).isEmpty(), qPrintable(mismatch(rules)));
        clickRandomly(random, rules, warmUpClicks);
        if (QTest::currentTestFailed())
            return;

        const qsizetype objects = m_window->findChildren<QObject *>().size();
        const qsizetype windows = QApplication::topLevelWidgets().size();
        const qint64 resident = residentBytes();
        QVERIFY(resident > 0);

        clickRandomly(random, rules, measuredClicks);
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(m_window->findChildren<QObject *>().size(), objects);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        const qint64 growth = residentBytes() - resident;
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
