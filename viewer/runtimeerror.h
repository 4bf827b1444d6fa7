// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <stdexcept>

namespace brelloq {

// Raised by the form runtime when a control operation fails. The program's procedures let it
// pass; the click dispatcher reports it once the handler has been abandoned.
class RuntimeError : public std::runtime_error
{
public:
    explicit RuntimeError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}

    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace brelloq
