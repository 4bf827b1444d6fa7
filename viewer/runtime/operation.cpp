// SPDX-License-Identifier: MIT
#include "operation.h"

namespace brelloq {

namespace {
// Renders an Operation as one line of text, made from the control's name and only those fields
// that its kind uses, such as "Option2.Value = True" for SetValue.
QString truthText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

QString Operation::text() const
{
    const QString name = control.text();
    switch (kind) {
    case Kind::ItemLookup:
        return name;
    case Kind::SetVisible:
        return name + QStringLiteral(".Visible = ") + truthText(visible);
    case Kind::SetCaption:
        return name + QStringLiteral(".Caption = \"") + caption + QLatin1Char('"');
    case Kind::GetValue:
        return name + QStringLiteral(".Value?");
    case Kind::SetValue:
        return name + QStringLiteral(".Value = ") + truthText(value == Truth::True);
    }
    // Reached only if kind holds none of the listed values.
    return name;
}

} // namespace brelloq
