// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// Operation texts as the runtime records them, written out from the window's rules.
namespace expected {

// An array item is looked up before it is set, so a pair takes four texts, board first: show(31,
// 8) gives Image1(31), its Visible set, Image2(8), its Visible set. The tests compare whole lists,
// so the order counts as much as the content.
inline QStringList show(int board, int phone)
{
    return {QStringLiteral("Image1(%1)").arg(board),
            QStringLiteral("Image1(%1).Visible = True").arg(board),
            QStringLiteral("Image2(%1)").arg(phone),
            QStringLiteral("Image2(%1).Visible = True").arg(phone)};
}

// The view reset: 102 item lookups and 104 Visible sets.
inline QStringList reset()
{
    QStringList list;
    // Both loops include their upper bound: 53 boards and 49 phones make the 102 lookups.
    for (int item = 0; item <= 52; ++item)
        list << QStringLiteral("Image1(%1)").arg(item)
             << QStringLiteral("Image1(%1).Visible = False").arg(item);
    for (int item = 0; item <= 48; ++item)
        list << QStringLiteral("Image2(%1)").arg(item)
             << QStringLiteral("Image2(%1).Visible = False").arg(item);
    // The two buttons are addressed by name and not as array items, so they add a set without a
    // lookup.
    list << QStringLiteral("Command2.Visible = False")
         << QStringLiteral("Command3.Visible = False");
    return list;
}

// Both ends are included, and a first above last gives an empty list.
inline QStringList slotsVisible(int first, int last, bool visible)
{
    QStringList list;
    for (int slot = first; slot <= last; ++slot)
        list << QStringLiteral("Option%1.Visible = %2").arg(slot).arg(visible ? "True" : "False");
    return list;
}

// Slots count from 1 and the list from 0, so texts[0] belongs to Option1. With 18 texts nothing is
// expected for Option19 and above.
inline QStringList captions(const QStringList &texts)
{
    QStringList list;
    for (int n = 0; n < texts.size(); ++n)
        list << QStringLiteral("Option%1.Caption = \"%2\"").arg(n + 1).arg(texts[n]);
    return list;
}

// One entry for each of slots 1 to 18, in slot order; a comma inside the quotes belongs to the
// caption.
inline const QStringList sagemCaptions{
    "My C1",         "My C2-2",        "My C2-3",      "My C3-2, C4-2", "My C3, C3b", "My C4, C5w",
    "My C5-2",       "My C5-2v",       "My C-2",       "My X-8",        "My X3, X5",  "My X3-2",
    "My X4, SG322i", "My X6, X7, V65", "My X5-2, V55", "My Z55, Z5",    "VS1, VS2",   "Wonu S3"};

// Also 18 entries, although this brand shows 32 slots: slots 19 to 32 get no caption operation.
// Entries 7 and 10, L7 and V3i, are slots with variants.
inline const QStringList motorolaCaptions{"A630",
                                          "C38x, C390",
                                          "C65x",
                                          "C975, C980",
                                          "E398, E1",
                                          "L6",
                                          "L7",
                                          "U6",
                                          "V3",
                                          "V3i",
                                          "V30x, V40x, V50x, V525, V60x",
                                          "V330, V535, V54x, V55x, V620",
                                          "V360",
                                          "V535, V545, E550, V550, V620",
                                          "V635",
                                          "V80",
                                          "V975, V1050",
                                          "V980"};

} // namespace expected
