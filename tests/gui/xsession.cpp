// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <csignal>

namespace brelloq::gui {

namespace {

// Runs Xvfb and the program as child processes and works the program's window with command-line
// tools. XServer learns its display number from Xvfb and passes it on through environment(), which
// both run() and ProgramWindow use. ProgramWindow's constructor blocks until the window is found,
// and clicks and screenshots then go by the window id stored there. Constructors report failure as
// text in m_error, so callers must ask before using the object. A server has to outlive its
// windows.
constexpr int startTimeoutMs = 10000;
// xdotool reads this as a regular expression; the anchor leaves out windows that only mention the
// name further on.
const QString windowTitlePattern = QStringLiteral("^Brelloq database v");

// Asks the process to end and kills it after 2 s. The wait after the kill lets QProcess collect it
// before it is destroyed.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(2000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}

} // namespace

XServer::XServer(QSize screen, int colourDepth)
{
    // Xvfb wants width, height and depth in one word, such as 1024x768x8.
    const QString geometry =
        QStringLiteral("%1x%2x%3").arg(screen.width()).arg(screen.height()).arg(colourDepth);
    // -displayfd 1: Xvfb chooses a free display and writes its number to our pipe once it
    // accepts clients.
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {"-displayfd", "1", "-screen", "0", geometry, "-nolisten", "tcp", "-noreset"});
    if (!m_xvfb.waitForStarted(startTimeoutMs)) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_xvfb.errorString();
        return;
    }
    QByteArray number;
    const QDeadlineTimer deadline(startTimeoutMs);
    // The number may arrive in pieces, so only the newline ends it: "1" could be the start of
    // "12". The short waits let the loop notice the deadline or the end of Xvfb.
    while (!number.contains('\n') && !deadline.hasExpired() &&
           m_xvfb.state() == QProcess::Running) {
        m_xvfb.waitForReadyRead(100);
        number += m_xvfb.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        m_error = QStringLiteral("Xvfb gave no display number: ") +
                  QString::fromLocal8Bit(m_xvfb.readAllStandardError());
        stop(m_xvfb);
        return;
    }
    // "12" and its newline become ":12".
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

XServer::~XServer()
{
    stop(m_xvfb);
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    // The test itself runs offscreen; the program must not inherit that, nor any scaling.
    for (const char *name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                             "QT_FONT_DPI", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    // Makes the program a real X client, with a window that xdotool can find.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

// An empty result and no result differ: a tool that succeeds silently gives empty bytes, while a
// timeout, a failed start, a crash or a nonzero code gives nullopt.
std::optional<QByteArray> XServer::run(const QString &tool, const QStringList &arguments,
                                       int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(tool, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        stop(process);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

ProgramWindow::ProgramWindow(const XServer &server, const QStringList &extraEnvironment,
                             const QStringList &arguments, SessionBus bus)
    : m_server(server)
{
    QProcessEnvironment env = server.environment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
    // Read from the test's own environment, because the server's copy has had this variable
    // removed.
    const QString testsBus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (bus == SessionBus::Tests) {
        if (testsBus.isEmpty()) {
            m_error = QStringLiteral("the test runs on no D-Bus session of its own");
            return;
        }
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), testsBus);
    }
    // Splits at the first equals sign only: "A=b=c" sets A to "b=c", and "A=" sets it to an empty
    // value.
    for (const QString &entry : extraEnvironment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    const QString program = pathFromEnvironment("BRELLOQ_PROGRAM");
    if (bus == SessionBus::Tests) {
        m_process.start(program, arguments);
    } else {
        // Without its own session bus the program would autolaunch one that outlives it.
        m_process.start(QStringLiteral("dbus-run-session"),
                        QStringList{QStringLiteral("--"), program} + arguments);
    }
    if (!m_process.waitForStarted(startTimeoutMs)) {
        m_error = QStringLiteral("cannot start the program: ") + m_process.errorString();
        return;
    }
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        const auto found = server.run(QStringLiteral("xdotool"),
                                      {"search", "--onlyvisible", "--name", windowTitlePattern});
        if (found && !found->trimmed().isEmpty()) {
            // The search prints one id per line; the first is taken.
            m_windowId = QString::fromLatin1(found->trimmed().split('\n').first());
            // The child process may be dbus-run-session, so the program's own process id is asked
            // of its window. It stays 0 if the tool fails, and the destructor then sends no signal
            // to it.
            const auto pid = server.run(QStringLiteral("xdotool"), {"getwindowpid", m_windowId});
            m_programPid = pid ? pid->trimmed().toLongLong() : 0;
            return;
        }
        QThread::msleep(20);
    }
    m_error = QStringLiteral("the window did not appear; program output: ") + output();
}

ProgramWindow::~ProgramWindow()
{
    // dbus-run-session leaves its child running when it is stopped itself; the program's
    // end makes it end.
    if (m_programPid > 0 && m_process.state() != QProcess::NotRunning) {
        ::kill(pid_t(m_programPid), SIGTERM);
        m_process.waitForFinished(3000);
    }
    // Returns at once if the wait above saw the process end; otherwise it stops what is left.
    stop(m_process);
}

// The point counts from the window's top left corner. True means that xdotool succeeded, not that
// the program has reacted, so callers wait for the new view.
bool ProgramWindow::click(QPoint windowPoint) const
{
    return m_server
        .run(QStringLiteral("xdotool"),
             {"mousemove", "--window", m_windowId, QString::number(windowPoint.x()),
              QString::number(windowPoint.y()), "click", "1"})
        .has_value();
}

bool ProgramWindow::focusWindow() const
{
    // --sync waits until the focus has moved, so a key sent next reaches this window.
    return m_server.run(QStringLiteral("xdotool"), {"windowfocus", "--sync", m_windowId})
        .has_value();
}

bool ProgramWindow::key(const QString &keyName) const
{
    // Through XTEST to the focused window: Qt ignores key events sent with XSendEvent.
    return m_server.run(QStringLiteral("xdotool"), {"key", keyName}).has_value();
}

QImage ProgramWindow::screenshot() const
{
    // A failed or slow capture gives a null image, which settledScreenshot treats as not yet
    // settled.
    const auto bytes =
        m_server.run(QStringLiteral("import"), {"-window", m_windowId, "bmp:-"}, 3000);
    if (!bytes)
        return {};
    // BMP: about twice as fast as PNG to write and to read.
    return QImage::fromData(*bytes, "bmp").convertToFormat(QImage::Format_RGB32);
}

// Also works when the process has already ended. A crash is turned into -1, to keep it apart from
// nullopt, which means still running.
std::optional<int> ProgramWindow::waitForExit(int timeoutMs)
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
        return std::nullopt;
    if (m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

// Reading empties the buffer, so each call returns only what came since the one before.
QString ProgramWindow::output()
{
    return QString::fromLocal8Bit(m_process.readAll());
}

// An unset variable gives an empty string.
QString pathFromEnvironment(const char *name)
{
    return qEnvironmentVariable(name);
}

} // namespace brelloq::gui
