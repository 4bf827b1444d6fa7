// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace brelloq::gui {

// A private X server for one test executable, on a display number that Xvfb picks itself.
class XServer
{
public:
    explicit XServer(QSize screen = {1280, 1024}, int colourDepth = 24);
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; } // ":N"
    QString error() const { return m_error; }
    QProcessEnvironment environment() const;

    // Runs an X client tool on this display; nullopt when it fails or hangs.
    std::optional<QByteArray> run(const QString &tool, const QStringList &arguments,
                                  int timeoutMs = 5000) const;

private:
    QProcess m_xvfb;
    QString m_display;
    QString m_error;
};

// The program under test, started on an XServer, as a rule under its own D-Bus session.
class ProgramWindow
{
public:
    enum class SessionBus
    {
        Own,
        // The test's own session, for a client that must meet the program there (AT-SPI).
        Tests,
    };

    // extraEnvironment: NAME=value entries, e.g. QT_SCALE_FACTOR=2.
    ProgramWindow(const XServer &server, const QStringList &extraEnvironment = {},
                  const QStringList &arguments = {}, SessionBus bus = SessionBus::Own);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow &) = delete;
    ProgramWindow &operator=(const ProgramWindow &) = delete;

    bool isShown() const { return !m_windowId.isEmpty(); }
    QString error() const { return m_error; }
    QString windowId() const { return m_windowId; }

    bool click(QPoint windowPoint) const;
    bool focusWindow() const;
    bool key(const QString &keyName) const;
    QImage screenshot() const;

    // Waits for the process to end; nullopt if it is still running after timeoutMs.
    std::optional<int> waitForExit(int timeoutMs);
    QString output();

private:
    const XServer &m_server;
    QProcess m_process; // dbus-run-session, whose child is the program, or the program
    qint64 m_programPid = 0;
    QString m_windowId;
    QString m_error;
};

// The path of a helper or program handed to the test by the build.
QString pathFromEnvironment(const char *name);

} // namespace brelloq::gui
