// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

namespace brelloq::gui {

// One object as assistive tools see it over AT-SPI.
struct AccessibleNode
{
    QString role; // AT-SPI's own role name, such as "radio button"
    QString name;
    int depth = 0; // 0 for the application, 1 for its windows
    bool showing = false;
    bool checked = false;
};

// Every accessible object of the running application of that name, depth first, read afresh
// from the accessibility bus of the test's D-Bus session. Empty while no such application is
// registered there.
QList<AccessibleNode> accessibleObjects(const QString &applicationName);

} // namespace brelloq::gui
