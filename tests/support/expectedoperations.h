// SPDX-License-Identifier: MIT
#pragma once

#include "expectedrules.h"

#include <QStringList>

// Operation texts as the runtime records them, written out from the window's rules.
namespace expected {

inline QStringList show(Pair pair)
{
    return {QStringLiteral("Image1(%1)").arg(pair.board),
            QStringLiteral("Image1(%1).Visible = True").arg(pair.board),
            QStringLiteral("Image2(%1)").arg(pair.phone),
            QStringLiteral("Image2(%1).Visible = True").arg(pair.phone)};
}

inline QStringList show(int board, int phone)
{
    return show(Pair{board, phone});
}

// The view reset: 102 item lookups and 104 Visible sets.
inline QStringList reset()
{
    QStringList list;
    for (int item = 0; item < boardCount; ++item)
        list << QStringLiteral("Image1(%1)").arg(item)
             << QStringLiteral("Image1(%1).Visible = False").arg(item);
    for (int item = 0; item < phoneCount; ++item)
        list << QStringLiteral("Image2(%1)").arg(item)
             << QStringLiteral("Image2(%1).Visible = False").arg(item);
    list << QStringLiteral("Command2.Visible = False")
         << QStringLiteral("Command3.Visible = False");
    return list;
}

inline QStringList slotsVisible(int first, int last, bool visible)
{
    QStringList list;
    for (int slot = first; slot <= last; ++slot)
        list << QStringLiteral("Option%1.Visible = %2").arg(slot).arg(visible ? "True" : "False");
    return list;
}

// The slot list's Visible sets for each brand button that reads selected: the Sagem block,
// then, independently, the Motorola block.
inline QStringList sagemSlotBlock()
{
    return slotsVisible(1, twoBrandSlotCount, true) +
           slotsVisible(twoBrandSlotCount + 1, slotCount, false);
}

inline QStringList motorolaSlotBlock()
{
    return slotsVisible(1, slotCount, true);
}

// All that the slot list does, reads included, with the brand buttons reading as given.
inline QStringList slotList(bool sagemSelected, bool motorolaSelected)
{
    QStringList list{QStringLiteral("Option33.Value?")};
    if (sagemSelected)
        list += sagemSlotBlock();
    list << QStringLiteral("Option34.Value?");
    if (motorolaSelected)
        list += motorolaSlotBlock();
    return list;
}

inline QStringList captions(const QStringList &texts)
{
    QStringList list;
    for (int n = 0; n < texts.size(); ++n)
        list << QStringLiteral("Option%1.Caption = \"%2\"").arg(n + 1).arg(texts[n]);
    return list;
}

} // namespace expected
