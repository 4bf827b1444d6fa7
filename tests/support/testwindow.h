// SPDX-License-Identifier: MIT
#pragma once

#include "mainwindow.h"

#include <QStringList>
#include <functional>
#include <memory>

// The program's window as the widget tests open it, with its stored pictures: errors that no
// handler caught and requests to end are recorded here instead of shown or carried out.
class TestWindow
{
public:
    // Throws PictureError, as the program's start does.
    TestWindow();

    // Shows the window and waits until it is on the screen.
    bool show();

    brelloq::MainWindow *get() const { return m_window.get(); }
    brelloq::MainWindow *operator->() const { return m_window.get(); }

    // Found by the stored name, which every widget carries as its object name.
    template<typename Widget = QWidget> Widget *control(const QString &name) const
    {
        return m_window->findChild<Widget *>(name);
    }

    const QStringList &errors() const { return m_errors; }
    int endRequests() const { return m_endRequests; }
    // Something more to do on each request to end, such as leaving a test's event loop.
    void setOnEnd(std::function<void()> onEnd) { m_onEnd = std::move(onEnd); }

private:
    std::unique_ptr<brelloq::MainWindow> m_window;
    QStringList m_errors;
    int m_endRequests = 0;
    std::function<void()> m_onEnd;
};
