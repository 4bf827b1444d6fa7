// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <stdexcept>

namespace brelloq {

// An error whose message is meant for the user.
class ViewerError : public std::runtime_error
{
public:
    explicit ViewerError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}

    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace brelloq
