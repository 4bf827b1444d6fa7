// SPDX-License-Identifier: MIT
// A long session of random clicks in one window: every click is handled and painted, and
// nothing accumulates - no objects, no windows, no memory.
#include "mainwindow.h"
#include "optionbuttonwidget.h"
#include "picturebox.h"
#include "runtimeerror.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <unistd.h>

using namespace brelloq;

namespace {

constexpr int warmUpClicks = 1000;
constexpr int measuredClicks = 10000;
constexpr qint64 residentGrowthLimit = 2 * 1024 * 1024;
constexpr quint32 seed = 20261221;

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
    QList<QAbstractButton *> m_buttons;
    QStringList m_errors;
    int m_endRequests = 0;

    int visibleItems(ControlFamily array, int count) const
    {
        int visible = 0;
        for (int item = 0; item < count; ++item)
            visible += m_window->widgets().picture({array, item})->isVisibleTo(m_window.get());
        return visible;
    }

    // Clicks a visible button chosen at random and lets the window repaint.
    void clickRandomly(QRandomGenerator &random, int clicks)
    {
        for (int click = 0; click < clicks; ++click) {
            QList<QAbstractButton *> visible;
            for (QAbstractButton *button : m_buttons) {
                if (button->isVisibleTo(m_window.get()))
                    visible.append(button);
            }
            QAbstractButton *chosen = visible[random.bounded(int(visible.size()))];
            chosen->click();
            QCoreApplication::processEvents();
            // Every handler but Exit's leaves exactly one board picture and one phone photo.
            if (chosen->objectName() != QLatin1String("Command1")) {
                QCOMPARE(visibleItems(ControlFamily::Image1, 53), 1);
                QCOMPARE(visibleItems(ControlFamily::Image2, 49), 1);
            }
        }
    }

private slots:
    void initTestCase()
    {
        prepareApplication();
        m_window = createMainWindow();
        m_window->setErrorReporter(
            [this](const RuntimeError &error) { m_errors << error.message(); });
        m_window->setEndRoutine([this] { ++m_endRequests; });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        for (int n = 1; n <= 34; ++n)
            m_buttons << m_window->widgets().option(n);
        for (int n = 1; n <= 3; ++n)
            m_buttons << m_window->widgets().command(n);
        QVERIFY(!m_buttons.contains(nullptr));
    }

    void tenThousandClicksLeaveObjectsAndMemoryFlat()
    {
        QRandomGenerator random(seed);
        clickRandomly(random, warmUpClicks);
        if (QTest::currentTestFailed())
            return;

        const qsizetype objects = m_window->findChildren<QObject *>().size();
        const qsizetype windows = QApplication::topLevelWidgets().size();
        const qint64 resident = residentBytes();
        QVERIFY(resident > 0);
        const int endsBefore = m_endRequests;

        clickRandomly(random, measuredClicks);
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QVERIFY(m_endRequests > endsBefore); // Exit was among the clicks and ended nothing here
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

    void cleanupTestCase() { m_window.reset(); }
};

QTEST_MAIN(ClickMemoryTest)
#include "tst_clickmemory.moc"
