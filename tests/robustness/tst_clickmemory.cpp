// SPDX-License-Identifier: MIT
// A long session of random clicks in one window: every click is handled and painted, and
// nothing accumulates - no objects, no windows, no memory.
#include "mainwindow.h"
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

// Clicks random visible buttons of one main window in a warm-up run and then a measured run,
// comparing object count, top-level widget count and resident memory from before and after the
// second. One seeded generator serves both runs, so the measured clicks continue the warm-up's
// sequence. Setup fills the button list the clicks draw from, and its callbacks record errors and
// end requests for the test to read. A failed comparison inside the click helper leaves only that
// helper, so the test asks after each run whether it has failed.
constexpr int warmUpClicks = 1000;
constexpr int measuredClicks = 10000;
// Over 10000 clicks, 2 MiB allows about 209 bytes a click; a steady leak of 1 KiB a click would
// reach about 10 MB and fail.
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

// The second field of statm counts resident pages, so it is multiplied by the page size: 5000
// pages of 4096 bytes give 20480000. An unreadable file or a missing field gives -1.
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

    std::unique_ptr<MainWindow> window;
    QList<QAbstractButton *> buttons;
    QStringList errors;
    int endRequests = 0;

    int visibleItems(std::string_view array, int count) const
    {
        int visible = 0;
        for (int item = 0; item < count; ++item)
            visible += window->controls().arrayItem(array, item)->isVisibleTo(window.get());
        return visible;
    }

    // Clicks a visible button chosen at random and lets the window repaint.
    void clickRandomly(QRandomGenerator &random, int clicks)
    {
        for (int click = 0; click < clicks; ++click) {
            QList<QAbstractButton *> visible;
            // The list is rebuilt for each click because the previous one may have shown or hidden
            // buttons.
            for (QAbstractButton *button : buttons) {
                if (button->isVisibleTo(window.get()))
                    visible.append(button);
            }
            // The bound is exclusive, so the index stays inside the list as long as at least one
            // button is visible.
            QAbstractButton *chosen = visible[random.bounded(int(visible.size()))];
            chosen->click();
            QCoreApplication::processEvents();
            // Every handler but Exit's leaves exactly one board picture and one phone photo.
            if (chosen->objectName() != QLatin1String("Command1")) {
                QCOMPARE(visibleItems("Image1", 53), 1);
                QCOMPARE(visibleItems("Image2", 49), 1);
            }
        }
    }

private slots:
    void initTestCase()
    {
        prepareApplication();
        window = createMainWindow();
        window->setErrorReporter([this](const RuntimeError &error) { errors << error.message(); });
        window->setEndRoutine([this] { ++endRequests; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // A control that is not a button casts to null, which the check after both loops catches.
        for (int n = 1; n <= 34; ++n)
            buttons << qobject_cast<QAbstractButton *>(
                window->controls().control(QStringLiteral("Option%1").arg(n).toStdString()));
        for (int n = 1; n <= 3; ++n)
            buttons << qobject_cast<QAbstractButton *>(
                window->controls().control(QStringLiteral("Command%1").arg(n).toStdString()));
        QVERIFY(!buttons.contains(nullptr));
    }

    void tenThousandClicksLeaveObjectsAndMemoryFlat()
    {
        QRandomGenerator random(seed);
        clickRandomly(random, warmUpClicks);
        if (QTest::currentTestFailed())
            return;

        // The baseline is taken after the warm-up, so whatever the window creates on first use is
        // already counted.
        const qsizetype objects = window->findChildren<QObject *>().size();
        const qsizetype windows = QApplication::topLevelWidgets().size();
        const qint64 resident = residentBytes();
        QVERIFY(resident > 0);
        const int endsBefore = endRequests;

        clickRandomly(random, measuredClicks);
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY(endRequests > endsBefore); // Exit was among the clicks and ended nothing here
        QCOMPARE(window->findChildren<QObject *>().size(), objects);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        const qint64 growth = residentBytes() - resident;
        qInfo("resident memory grew by %lld KiB over %d clicks", growth / 1024, measuredClicks);
        // Only the memory limit is skipped here; the error, object and window checks have already
        // run.
        if (!residentMemoryIsMeaningful)
            return;
        QVERIFY2(growth < residentGrowthLimit,
                 qPrintable(QStringLiteral("resident memory grew by %1 KiB over %2 clicks")
                                .arg(growth / 1024)
                                .arg(measuredClicks)));
    }

    void cleanupTestCase() { window.reset(); }
};

QTEST_MAIN(ClickMemoryTest)
#include "tst_clickmemory.moc"
