// SPDX-License-Identifier: MIT
#include "controlid.h"

#include "latin1text.h"
#include "picturecatalogue.h"

namespace brelloq {

QString ControlId::text() const
{
    // An array item is named as the picture index names its owner.
    return isArrayItem() ? PictureCatalogue::ownerName(name, item) : toQString(name);
}

} // namespace brelloq
