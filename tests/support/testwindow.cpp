// SPDX-License-Identifier: MIT
#include "testwindow.h"

#include "runtimeerror.h"
#include "startup.h"

#include <QTest>

TestWindow::TestWindow() : m_window(brelloq::createMainWindow())
{
    m_window->setErrorReporter(
        [this](const brelloq::RuntimeError &error) { m_errors << error.message(); });
    // This routine and the reporter hold the object's address, so it must stay in place while the
    // window can call them.
    m_window->setEndRoutine([this] {
        // Counted first, so m_onEnd already finds its own request in endRequests().
        ++m_endRequests;
        if (m_onEnd)
            m_onEnd();
    });
}

bool TestWindow::show()
{
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}
