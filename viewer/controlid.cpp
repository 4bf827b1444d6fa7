// SPDX-License-Identifier: MIT
#include "controlid.h"

namespace brelloq {

QString ControlId::text() const
{
    const QString base = QString::fromLatin1(name.data(), qsizetype(name.size()));
    return isArrayItem() ? QStringLiteral("%1(%2)").arg(base).arg(item) : base;
}

QString controlName(std::string_view name, int number)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size())) + QString::number(number);
}

} // namespace brelloq
