// SPDX-License-Identifier: MIT
#include "controlid.h"

#include "latin1text.h"
#include "picturecatalogue.h"

#include <array>
#include <string_view>

namespace brelloq {

namespace {

constexpr std::array<std::string_view, 7> familyNames{"Image1", "Image2", "Image",  "Label",
                                                      "Frame",  "Option", "Command"};

} // namespace

QString ControlId::text() const
{
    const std::string_view name = familyNames.at(std::size_t(family));
    // An array item is named as the picture index names its owner.
    return isArrayItem() ? PictureCatalogue::ownerName(name, number)
                         : latin1(name) + QString::number(number);
}

} // namespace brelloq
