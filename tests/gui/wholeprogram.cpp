// SPDX-License-Identifier: MIT
#include "wholeprogram.h"

namespace brelloq::gui {

// Starts the X server first and reports its error ahead of the pictures'.
WholeProgram::WholeProgram(QSize screen) : m_server(screen) {}

QString WholeProgram::error() const
{
    return m_server.isRunning() ? m_pictures.error() : m_server.error();
}

} // namespace brelloq::gui
