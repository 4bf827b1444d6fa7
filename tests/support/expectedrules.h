// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the window must do, written out once for every test from the window's rules rather
// than read from the program's own tables.
namespace expected {

// A board picture (Image1 item) and a phone photo (Image2 item) shown together.
struct Pair
{
    int board;
    int phone;
};

struct BrandModel
{
    QString caption;
    Pair pictures;
};

// The second board and the variant buttons' captions of a two-variant model.
struct Variants
{
    int slot;
    int secondBoard;
    QString firstCaption;  // Command2
    QString secondCaption; // Command3
};

struct Slot
{
    BrandModel motorola;
    std::optional<BrandModel> sagem; // none in the Motorola-only slots
    std::optional<Variants> variants;
};

inline constexpr int slotCount = 32;
inline constexpr int twoBrandSlotCount = 18;
inline constexpr int boardCount = 53; // Image1(0) to Image1(52)
inline constexpr int phoneCount = 49; // Image2(0) to Image2(48)

const Slot &slot(int number); // 1 to 32

// The pictures each brand button shows, whichever slot is selected.
inline constexpr Pair sagemBrandPair{35, 31};
inline constexpr Pair motorolaBrandPair{1, 1};

// The view as the window opens: board 0, photos 0 and 4 to 9, both variant buttons.
inline constexpr int openingBoard = 0;
const QList<int> &openingPhones();

// In the order the variant buttons test their slots.
const QList<Variants> &variantsInTestOrder();

// The captions of slots 1 to 18, which the brand buttons set; 19 to 32 keep theirs.
QStringList sagemCaptions();
QStringList motorolaCaptions();

// The window's other captions as stored: Option33, Option34, Command1, Command2, Command3.
inline const QString sagemButtonCaption = QStringLiteral("Sagem");
inline const QString motorolaButtonCaption = QStringLiteral("Motorola");
inline const QString exitCaption = QStringLiteral("Exit");
inline const QString storedFirstVariantCaption = QStringLiteral("Option 1");
inline const QString storedSecondVariantCaption = QStringLiteral("Option 2");

} // namespace expected
