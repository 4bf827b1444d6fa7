// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace brelloq {

// The families of the window's controls, as their stored names spell them. Image1 and Image2
// are control arrays whose items count from 0; every other family numbers single controls from
// 1, so that Image3 is the card, Image4 the banner and Option34 the Motorola button.
enum class ControlFamily : unsigned char
{
    Image1, // board pictures
    Image2, // phone photos
    Image,
    Label,
    Frame,
    Option,
    Command
};

// One control of the window: a family and a number within it.
struct ControlId
{
    ControlFamily family;
    int number;

    static constexpr ControlId image1(int item) { return {ControlFamily::Image1, item}; }
    static constexpr ControlId image2(int item) { return {ControlFamily::Image2, item}; }
    static constexpr ControlId image(int number) { return {ControlFamily::Image, number}; }
    static constexpr ControlId label(int number) { return {ControlFamily::Label, number}; }
    static constexpr ControlId frame(int number) { return {ControlFamily::Frame, number}; }
    static constexpr ControlId option(int number) { return {ControlFamily::Option, number}; }
    static constexpr ControlId command(int number) { return {ControlFamily::Command, number}; }

    constexpr bool isArrayItem() const
    {
        return family == ControlFamily::Image1 || family == ControlFamily::Image2;
    }
    // The stored name: "Option34", or "Image1(5)" for an array item.
    QString text() const;

    friend constexpr bool operator==(const ControlId &a, const ControlId &b)
    {
        return a.family == b.family && a.number == b.number;
    }
    friend constexpr bool operator!=(const ControlId &a, const ControlId &b) { return !(a == b); }
};

} // namespace brelloq
