// SPDX-License-Identifier: MIT
#pragma once

#include <QRectF>
#include <QRgb>
#include <vector>

class QString;

namespace picturedraw {

enum class PhoneShape
{
    Bar,
    FlipClosed,
    FlipOpen,
    FlipSide, // a closed flip phone seen from the side
    LandscapeClamshell,
    SwivelOpen,
    SlideOpen,
    Handheld,
    PebbleClosed,
    PebbleOpen,
};

enum PhoneFeature : unsigned
{
    Antenna = 1u << 0,     // a whip or external antenna
    StubAntenna = 1u << 1, // a short stub
    OuterScreen = 1u << 2, // monochrome outer display on a closed flip
    ColourScreen = 1u << 3,
    Camera = 1u << 4,
    LargeScreen = 1u << 5,
    Slim = 1u << 6,
    CurvedSides = 1u << 7,
    SmallKeys = 1u << 8, // four rows of small keys under a large screen
    MonoScreen = 1u << 9,
    Oval = 1u << 10,
    SideRails = 1u << 11, // the long sides in the trim colour, around a front in the body colour
};

struct PhoneView
{
    PhoneShape shape;
    QRectF box;  // fraction of the picture
    double tilt; // degrees, clockwise
    QRgb body;
    QRgb trim; // face, frame, side rails or second half
    QRgb keys;
    unsigned features;
};

struct PhoneRow
{
    const char *owner;
    const char *sameAs; // another owner whose picture this one repeats exactly, or empty
    std::vector<PhoneView> views;
};

const std::vector<PhoneRow> &phoneRows();
// Follows sameAs, so that repeated pictures are drawn from one and the same entry.
const PhoneRow *findPhoneRow(const QString &owner);

} // namespace picturedraw
