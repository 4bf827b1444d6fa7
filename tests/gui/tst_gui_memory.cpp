// SPDX-License-Identifier: MIT
// The real program under address-space limits (ulimit -v) from 100 MB to 2 GB. At every limit
// it either shows its window or ends with a start-failure message on stderr and a failure
// status, well within a bound: it never hangs and never dies by a signal. With room enough it
// does show the window.
#include "xsession.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/resource.h>

using namespace brelloq::gui;

namespace {

constexpr int boundMs = 20000;
constexpr QSize windowSize(707, 482);

struct Outcome
{
    bool shown = false; // the window itself, not a message box
    bool ended = false;
    bool signalled = false;
    int status = 0;
    QString errors;
};

QString describe(const Outcome &outcome)
{
    if (!outcome.ended)
        return QStringLiteral("neither shown nor ended within %1 s").arg(boundMs / 1000);
    if (outcome.signalled)
        return QStringLiteral("killed by a signal");
    return QStringLiteral("%1, ended with status %2%3")
        .arg(outcome.shown ? QStringLiteral("window shown") : QStringLiteral("no window"))
        .arg(outcome.status)
        .arg(outcome.errors.isEmpty() ? QString() : QStringLiteral(": ") + outcome.errors);
}

QSize windowGeometry(const XServer &server, const QString &window)
{
    const auto geometry = server.run(QStringLiteral("xdotool"), {"getwindowgeometry", window});
    if (!geometry)
        return {};
    for (const QByteArray &line : geometry->split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("Geometry:")) {
            const QList<QByteArray> sides = trimmed.mid(9).trimmed().split('x');
            if (sides.size() == 2)
                return {sides[0].toInt(), sides[1].toInt()};
        }
    }
    return {};
}

// Starts the program under the limit and closes whatever window it shows, the window itself or
// a start-failure message box, until it ends or the bound runs out.
Outcome startUnder(const XServer &server, const QTemporaryDir &runtime, qint64 limitBytes)
{
    QProcessEnvironment environment = server.environment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // No session bus: a bus daemon started for the program would run under its limit too.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + runtime.filePath(QStringLiteral("no-bus")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([limitBytes] {
        const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
        setrlimit(RLIMIT_AS, &limit);
    });
    program.start(pathFromEnvironment("BRELLOQ_PROGRAM"), {});

    Outcome outcome;
    const QDeadlineTimer deadline(boundMs);
    while (program.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        const auto windows =
            server.run(QStringLiteral("xdotool"),
                       {"search", "--onlyvisible", "--pid", QString::number(program.processId())});
        for (const QByteArray &window :
             windows ? windows->trimmed().split('\n') : QList<QByteArray>{}) {
            if (window.isEmpty())
                continue;
            if (windowGeometry(server, QString::fromLatin1(window)) == windowSize)
                outcome.shown = true;
            server.run(pathFromEnvironment("BRELLOQ_REQUEST_CLOSE"), {QString::fromLatin1(window)});
        }
        program.waitForFinished(50);
    }
    outcome.ended = program.state() == QProcess::NotRunning;
    if (!outcome.ended) {
        program.kill();
        program.waitForFinished(5000);
        return outcome;
    }
    outcome.signalled = program.exitStatus() != QProcess::NormalExit;
    outcome.status = program.exitCode();
    outcome.errors = QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
    return outcome;
}

} // namespace

class MemoryLimitTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<XServer> server;
    QTemporaryDir runtime;

private slots:
    void initTestCase()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer reserves some 15 TB of address space for its shadow memory at "
              "start, so the sanitized program cannot start under a limit of gigabytes");
#endif
        QVERIFY(runtime.isValid());
        server = std::make_unique<XServer>();
        QVERIFY2(server->isRunning(), qPrintable(server->error()));
    }

    void startsOrRefusesPlainlyUnderEveryLimit()
    {
        QStringList table;
        QStringList faults;
        for (const int megabytes : {100, 110, 120, 130, 140, 150, 160, 170,  180,  190,
                                    200, 250, 300, 400, 500, 600, 800, 1000, 1500, 2000}) {
            const Outcome outcome = startUnder(*server, runtime, qint64(megabytes) * 1024 * 1024);
            const QString line = QStringLiteral("%1 MB: %2").arg(megabytes).arg(describe(outcome));
            table.append(line);
            const bool refusedPlainly =
                outcome.status != 0 && outcome.errors.contains(QLatin1String("brelloq-database: "));
            const bool sound =
                outcome.ended && !outcome.signalled &&
                (outcome.shown ? outcome.status == 0 || refusedPlainly : refusedPlainly);
            // The program needs about 170 MB; with well over that it must not refuse.
            if (!sound || (megabytes >= 400 && !outcome.shown))
                faults.append(line);
        }
        qInfo("%s", qPrintable(table.join(QLatin1Char('\n'))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(MemoryLimitTest)
#include "tst_gui_memory.moc"
