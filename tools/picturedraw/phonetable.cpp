// SPDX-License-Identifier: MIT
#include "phonetable.h"

#include "ownertable.h"

namespace picturedraw {

namespace {

// Opaque values in 0xAARRGGBB order. The drawing derives its shading by scaling their brightness,
// so each is a middle tone: this silver, with its brightest channel at 204, runs from about 163 at
// the left edge to about 240 at the highlight.
constexpr QRgb silver = 0xffc4c8cc;
constexpr QRgb lightSilver = 0xffdfe2e5;
constexpr QRgb greySilver = 0xffa9adb3;
// Not zero, because scaling the brightness of pure black leaves it black and the sheen would
// vanish.
constexpr QRgb black = 0xff222226;
constexpr QRgb darkGrey = 0xff4a4c52;
constexpr QRgb grey = 0xff8e9096;
constexpr QRgb darkBlue = 0xff1f2f66;
constexpr QRgb blue = 0xff2f62b8;
constexpr QRgb lightBlue = 0xff93bde0;
constexpr QRgb greyBlue = 0xff6c8098;
constexpr QRgb greyGreen = 0xff8c9c86;
// A brightness of 244 takes the highlight to the limit, but the outline, at about 152, still
// separates a white phone from the white picture.
constexpr QRgb white = 0xfff4f4f4;
constexpr QRgb red = 0xffc42020;

using S = PhoneShape;

// Boxes for the usual arrangements, as fractions of the picture.
const QRectF single(0.24, 0.03, 0.52, 0.94);
// Centred like single and just as tall, but 0.4 wide instead of 0.52.
const QRectF slimSingle(0.3, 0.03, 0.4, 0.94);
// Pairs with openRight: this box ends at 0.45 of the width and the open phone's begins at 0.5. It
// is also shorter, 0.62 against 0.96 of the height, as a folded phone is.
const QRectF closedLeft(0.03, 0.2, 0.42, 0.62);
const QRectF openRight(0.5, 0.02, 0.46, 0.96);
// The mirrored pair, for an open phone that stands on the left: this box ends at 0.5 and
// closedRight begins at 0.55. Two boxes from the same side overlap, so they can't share a picture.
const QRectF openLeft(0.04, 0.02, 0.46, 0.96);
const QRectF closedRight(0.55, 0.2, 0.42, 0.62);
// Nearly the full width, since the clamshell's base spans its whole box.
const QRectF wide(0.04, 0.14, 0.92, 0.72);
// The box before turning. The drawing shrinks the phone until its turned bounds fit, so a tilted
// phone comes out smaller than this.
const QRectF tilted(0.2, 0.03, 0.6, 0.94);

} // namespace

// Each view lists shape, box, tilt, body, trim, keys and features, in that order. The three
// colours share one type, so swapping them still compiles. A row with a sameAs has no views of its
// own. Owners have to be unique, since the lookup stops at the first match and a second row would
// never be found.
const std::vector<PhoneRow> &phoneRows()
{
    // Built on the first call and not changed afterwards, so the row pointers handed out by
    // findPhoneRow() stay valid until the program ends.
    static const std::vector<PhoneRow> rows{
        {"Image2(0)", "", {{S::LandscapeClamshell, wide, 0, grey, greySilver, darkGrey, 0}}},
        {"Image2(1)", "", {{S::Bar, single, 0, darkBlue, silver, silver, 0}}},
        {"Image2(2)", "", {{S::Bar, single, 0, silver, lightSilver, greySilver, 0}}},
        {"Image2(3)", "", {{S::Bar, single, 0, greySilver, silver, grey, LargeScreen | Camera}}},
        {"Image2(4)", "", {{S::Bar, single, 0, white, silver, lightSilver, 0}}},
        {"Image2(5)", "", {{S::Bar, slimSingle, 0, lightBlue, silver, lightSilver, Slim}}},
        {"Image2(6)", "", {{S::Bar, slimSingle, 0, black, darkGrey, darkGrey, Slim}}},
        {"Image2(7)",
         "",
         {{S::PebbleClosed, closedLeft, 0, black, darkGrey, black, 0},
          {S::PebbleOpen, openRight, 0, greyBlue, silver, greyBlue, 0}}},
        {"Image2(8)",
         "",
         {{S::FlipClosed, closedLeft, 0, silver, lightSilver, silver, Slim | OuterScreen},
          {S::FlipOpen, openRight, 0, silver, lightSilver, silver, Slim}}},
        {"Image2(9)",
         "",
         {{S::FlipOpen, openLeft, 0, black, silver, black, Slim},
          {S::FlipClosed, closedRight, 0, black, silver, black, Slim | OuterScreen}}},
        {"Image2(10)",
         "",
         {{S::FlipOpen, openLeft, 0, silver, blue, silver, StubAntenna},
          {S::FlipClosed, closedRight, 0, silver, blue, silver, StubAntenna | OuterScreen}}},
        {"Image2(11)",
         "",
         {{S::FlipClosed, closedLeft, 0, black, darkGrey, black, Antenna | OuterScreen},
          {S::FlipOpen, openRight, 0, black, darkGrey, grey, Antenna}}},
        {"Image2(12)",
         "",
         {{S::FlipClosed, closedLeft, 0, silver, greySilver, silver, OuterScreen | ColourScreen},
          {S::FlipOpen, openRight, 0, silver, greySilver, lightSilver, 0}}},
        {"Image2(13)", "Image2(11)", {}},
        {"Image2(14)",
         "",
         {{S::FlipClosed, QRectF(0.2, 0.03, 0.6, 0.94), 0, darkGrey, silver, darkGrey,
           Antenna | OuterScreen | ColourScreen | Camera}}},
        {"Image2(15)",
         "",
         {{S::SwivelOpen, QRectF(0.12, 0.04, 0.76, 0.92), 0, black, darkGrey, grey, Oval}}},
        {"Image2(16)",
         "",
         {{S::FlipClosed, closedLeft, 0, silver, lightSilver, silver,
           StubAntenna | OuterScreen | ColourScreen | Camera},
          {S::FlipOpen, openRight, 0, silver, lightSilver, greySilver, StubAntenna | Camera}}},
        {"Image2(17)",
         "",
         {{S::FlipClosed, closedLeft, 0, greyBlue, silver, greyBlue,
           StubAntenna | OuterScreen | ColourScreen},
          {S::FlipOpen, openRight, 0, greyBlue, silver, silver, StubAntenna}}},
        {"Image2(18)",
         "",
         {{S::Bar, QRectF(0.2, 0.03, 0.6, 0.94), 0, black, darkGrey, grey, LargeScreen}}},
        {"Image2(19)", "", {{S::Bar, single, 0, silver, lightSilver, red, CurvedSides}}},
        {"Image2(20)",
         "",
         {{S::FlipClosed, QRectF(0.06, 0.06, 0.5, 0.9), 0, silver, greySilver, silver,
           Antenna | OuterScreen},
          {S::FlipSide, QRectF(0.66, 0.06, 0.24, 0.9), 0, silver, greySilver, silver, Antenna}}},
        {"Image2(21)", "", {{S::FlipOpen, tilted, -14, black, darkGrey, grey, 0}}},
        {"Image2(22)",
         "",
         {{S::FlipOpen, openLeft, 0, darkBlue, greyBlue, darkBlue, Slim | Camera},
          {S::FlipClosed, closedRight, 0, darkBlue, greyBlue, darkBlue,
           Slim | OuterScreen | ColourScreen}}},
        {"Image2(23)",
         "",
         {{S::Bar, QRectF(0.2, 0.03, 0.6, 0.94), 0, darkGrey, silver, black,
           LargeScreen | CurvedSides | SideRails}}},
        {"Image2(24)",
         "",
         {{S::Handheld, QRectF(0.16, 0.03, 0.68, 0.94), 0, silver, black, greySilver, 0}}},
        {"Image2(25)",
         "",
         {{S::FlipClosed, QRectF(0.2, 0.03, 0.6, 0.94), 0, white, darkBlue, white,
           Antenna | OuterScreen | ColourScreen}}},
        {"Image2(26)",
         "",
         {{S::FlipClosed, closedLeft, 0, black, silver, black, OuterScreen | ColourScreen | Camera},
          {S::FlipOpen, openRight, 0, black, silver, silver, Camera}}},
        {"Image2(27)",
         "",
         {{S::FlipOpen, QRectF(0.26, 0.02, 0.48, 0.96), 0, silver, greySilver, silver, Camera}}},
        {"Image2(28)",
         "",
         {{S::FlipClosed, closedLeft, 0, silver, black, silver, StubAntenna | OuterScreen},
          {S::FlipOpen, openRight, 0, silver, black, black, StubAntenna}}},
        {"Image2(29)",
         "",
         {{S::Handheld, QRectF(0.08, 0.03, 0.84, 0.94), 0, greyGreen, darkGrey, greyGreen, 0}}},
        {"Image2(30)", "", {{S::Bar, slimSingle, 0, silver, greySilver, lightSilver, Slim}}},
        {"Image2(31)", "", {{S::FlipOpen, tilted, 12, silver, lightSilver, silver, MonoScreen}}},
        {"Image2(32)",
         "",
         {{S::FlipOpen, openLeft, 0, silver, greySilver, silver, 0},
          {S::FlipClosed, closedRight, 0, silver, greySilver, silver, OuterScreen}}},
        {"Image2(33)", "", {{S::FlipOpen, tilted, -12, darkBlue, silver, silver, Antenna}}},
        {"Image2(34)",
         "",
         {{S::FlipClosed, closedLeft, 0, silver, lightSilver, greySilver,
           OuterScreen | ColourScreen},
          {S::FlipOpen, openRight, 0, silver, lightSilver, greySilver, 0}}},
        {"Image2(35)",
         "",
         {{S::FlipClosed, closedLeft, 0, red, silver, red, Antenna | OuterScreen},
          {S::FlipOpen, openRight, 0, red, silver, silver, Antenna}}},
        {"Image2(36)", "", {{S::SlideOpen, tilted, 12, red, silver, silver, Oval | LargeScreen}}},
        {"Image2(37)",
         "",
         {{S::FlipClosed, closedLeft, 0, darkBlue, silver, darkBlue,
           Antenna | OuterScreen | ColourScreen},
          {S::FlipOpen, openRight, 0, darkBlue, silver, silver, Antenna}}},
        {"Image2(38)", "Image2(37)", {}},
        {"Image2(39)",
         "",
         {{S::FlipOpen, openLeft, 0, silver, lightSilver, greySilver, Camera},
          {S::FlipClosed, closedRight, 0, silver, lightSilver, greySilver, OuterScreen | Camera}}},
        {"Image2(40)",
         "",
         {{S::Bar, single, 0, white, lightSilver, white, LargeScreen | SmallKeys}}},
        {"Image2(41)", "", {{S::Bar, single, 0, red, white, white, 0}}},
        {"Image2(42)", "", {{S::Bar, single, 0, silver, greySilver, silver, Camera}}},
        {"Image2(43)", "", {{S::Bar, single, 0, black, darkGrey, black, 0}}},
        {"Image2(44)", "", {{S::Bar, single, 0, darkBlue, darkBlue, greyBlue, LargeScreen}}},
        {"Image2(45)", "", {{S::Bar, single, 0, blue, silver, silver, LargeScreen}}},
        {"Image2(46)",
         "",
         {{S::Bar, QRectF(0.04, 0.03, 0.5, 0.94), 0, black, silver, silver, LargeScreen},
          {S::Bar, QRectF(0.58, 0.2, 0.38, 0.77), 0, silver, black, black, Antenna}}},
        {"Image2(47)",
         "",
         {{S::Bar, single, 0, silver, lightSilver, greySilver, CurvedSides | LargeScreen}}},
        {"Image2(48)",
         "",
         {{S::SlideOpen, QRectF(0.12, 0.03, 0.76, 0.94), -10, silver, greySilver, silver, Camera}}},
    };
    return rows;
}

// Returns the row that holds the views, which may have another owner than the one asked for:
// "Image2(13)" names "Image2(11)" and yields that row with its two flip views. A caller that needs
// the original owner must keep it. The result is null when the owner, or one named by a sameAs,
// isn't in the table.
const PhoneRow *findPhoneRow(const QString &owner)
{
    // Compares the whole string, case included, row by row.
    const PhoneRow *row = findOwnerRow(phoneRows(), owner);
    // Null is tested before the first character is read. A row that repeats nothing needs an empty
    // string in sameAs, not a null pointer. Links may be chained, but a chain has to end in a row
    // with an empty sameAs, or the recursion would not stop.
    if (row && row->sameAs[0] != '\0')
        return findPhoneRow(QString::fromLatin1(row->sameAs));
    return row;
}

} // namespace picturedraw
