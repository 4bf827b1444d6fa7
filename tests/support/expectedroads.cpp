// SPDX-License-Identifier: MIT
#include "expectedroads.h"

#include <QTest>

namespace expected {

// Lists click sequences from the opened window together with the state each must end in, and hands
// them to data-driven tests. An end state reads as boards, phones and variant-button flag, then
// the selected options, the number of visible slots and three captions. The table is built once,
// on the first call, and addRoadRows passes out pointers into it.
const QList<Road> &roads()
{
    // Each caption list gives Option1, Command2 and Command3, in that order. This one holds as
    // long as Motorola is the brand and no two-variant model has been shown.
    const QStringList stored{"A630", storedFirstVariantCaption, storedSecondVariantCaption};
    // The variant captions outlast the model that set them. After Option10, Option33 and Option34
    // the view is board 1 and phone 1 with the variant buttons hidden, yet this list still
    // applies.
    const QStringList v3i{"A630", "V3i - 1", "V3i - 2"};
    // Fits the Sagem roads here because none of them shows a two-variant model first; one that did
    // would keep that model's variant captions beside "My C1".
    const QStringList sagem{"My C1", storedFirstVariantCaption, storedSecondVariantCaption};
    const int sagemSlots = twoBrandSlotCount;
    // clang-format off
    static const QList<Road> all{
        {"start", {},
         {{{0}, {0, 4, 5, 6, 7, 8, 9}, true}, {"Option34"}, slotCount, stored}},
        {"V3i", {"Option10"},
         {{{9}, {9}, true}, {"Option10", "Option34"}, slotCount, v3i}},
        {"V3i, then V3i - 2", {"Option10", "Command3"},
         {{{22}, {9}, true}, {"Option10", "Option34"}, slotCount, v3i}},
        {"V3i - 2, then V3i - 1 again", {"Option10", "Command3", "Command2"},
         {{{9}, {9}, true}, {"Option10", "Option34"}, slotCount, v3i}},
        {"E1070", {"Option26"},
         {{{28}, {26}, true}, {"Option26", "Option34"}, slotCount, {"A630", "E1070-1", "E1070-2"}}},
        {"E1070, second variant", {"Option26", "Command3"},
         {{{29}, {26}, true}, {"Option26", "Option34"}, slotCount, {"A630", "E1070-1", "E1070-2"}}},
        {"Sagem", {"Option33"},
         {{{35}, {31}, false}, {"Option33"}, sagemSlots, sagem}},
        {"Sagem, then Motorola shows the C38x pair", {"Option33", "Option34"},
         {{{1}, {1}, false}, {"Option34"}, slotCount, stored}},
        {"Sagem, then My C5-2 in the L7 slot, without variant buttons", {"Option33", "Option7"},
         {{{41}, {37}, false}, {"Option7", "Option33"}, sagemSlots, sagem}},
        {"V22x hidden under Sagem stays selected", {"Option25", "Option33"},
         {{{35}, {31}, false}, {"Option25", "Option33"}, sagemSlots, sagem}},
        {"V22x comes back under Motorola, still selected", {"Option25", "Option33", "Option34"},
         {{{1}, {1}, false}, {"Option25", "Option34"}, slotCount, stored}},
        {"V3r shares the V3 photo", {"Option29"},
         {{{31}, {8}, false}, {"Option29", "Option34"}, slotCount, stored}},
        {"V3x and E770 cross their boards", {"Option24", "Option23"},
         {{{24}, {22}, false}, {"Option23", "Option34"}, slotCount, stored}},
        {"A1000", {"Option27"},
         {{{26}, {24}, false}, {"Option27", "Option34"}, slotCount, stored}},
        {"a variant button with no two-variant model selected empties the view", {"Command2"},
         {{{}, {}, false}, {"Option34"}, slotCount, stored}},
        {"hidden variant buttons keep the last model's captions", {"Option7", "Option10", "Option8"},
         {{{7}, {7}, false}, {"Option8", "Option34"}, slotCount, v3i}},
        {"a brand switch hides the variant buttons for good", {"Option10", "Option33", "Option34"},
         {{{1}, {1}, false}, {"Option10", "Option34"}, slotCount, v3i}},
        {"the selected brand clicked again shows its pair", {"Option33", "Option33"},
         {{{35}, {31}, false}, {"Option33"}, sagemSlots, sagem}},
        {"the selected slot clicked again after a switch shows its pictures",
         {"Option10", "Option33", "Option34", "Option10"},
         {{{9}, {9}, true}, {"Option10", "Option34"}, slotCount, v3i}},
        {"a selected slot clicked again shows the same view", {"Option5", "Option5"},
         {{{4}, {4}, false}, {"Option5", "Option34"}, slotCount, stored}},
        {"M1000's narrow photo", {"Option31"},
         {{{33}, {29}, false}, {"Option31", "Option34"}, slotCount, stored}},
        {"M1000, then Sagem's narrow Wonu S3 photo", {"Option31", "Option33", "Option18"},
         {{{52}, {48}, false}, {"Option18", "Option33"}, sagemSlots, sagem}},
    };
    // clang-format on
    return all;
}

void addRoadRows()
{
    // A pointer can be a column type because expectedroads.h declares const Road * as a metatype.
    QTest::addColumn<const Road *>("road");
    // The loop variable must stay a reference. Its address is stored in the row and read after
    // this function has returned, so it has to point into the static list, not at a copy made for
    // the loop.
    for (const Road &road : roads())
        QTest::newRow(road.name) << &road;
}

} // namespace expected
