// SPDX-License-Identifier: MIT
#pragma once

#include "expectedrules.h"
#include "expectedview.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace expected {

// Where a road of clicks from the opened window ends, written out by hand: it checks the
// window, and the rules model that the whole-program tests follow, from one table.
struct RoadEnd
{
    ExpectedView view;
    QStringList selected; // option buttons that read selected, in number order
    int visibleSlots = slotCount;
    QStringList captions; // Option1, Command2, Command3
};

struct Road
{
    const char *name;
    QStringList clicks; // stored names of the buttons clicked, in turn
    RoadEnd end;
};

const QList<Road> &roads();

// For a test's data function: a column "road" and one row a road, named as the road.
void addRoadRows();

} // namespace expected

Q_DECLARE_METATYPE(const expected::Road *)
