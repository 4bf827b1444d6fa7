// SPDX-License-Identifier: MIT
#include "picturedrawer.h"

#include "motorolaboards.h"
#include "motorolatable.h"
#include "phonedrawing.h"
#include "phonetable.h"
#include "sagemboards.h"
#include "sagemtable.h"
#include "windowpictures.h"

using brelloq::Owner;
using brelloq::PictureRow;

namespace picturedraw {

namespace {

// Turns one index row into a picture: the owner text is parsed, its kind picks a table or a fixed
// drawing, and the image is made at the row's size. Failures come back as text in the result
// instead of being thrown; an owner that parses but has no table entry ends here, with a null
// image.
DrawResult missing(const PictureRow &row)
{
    return {{}, QStringLiteral("no drawing for %1").arg(row.owner)};
}

} // namespace

DrawResult drawPicture(const PictureRow &row, const DrawFonts &fonts)
{
    const std::optional<Owner> owner = brelloq::PictureCatalogue::parseOwner(row.owner);
    if (!owner)
        return {{}, QStringLiteral("%1: unknown owner \"%2\"").arg(row.file, row.owner)};
    DrawResult result;
    switch (owner->kind) {
    case Owner::Kind::Board:
        // The Motorola table is asked first, so an owner listed in both tables would be drawn as a
        // Motorola board.
        if (const MotorolaBoardRow *motorola = findMotorolaBoardRow(row.owner))
            result.image = drawMotorolaBoard(*motorola, row.size, fonts);
        else if (const SagemBoardRow *sagem = findSagemBoardRow(row.owner))
            result.image = drawSagemBoard(*sagem, row.size, fonts);
        else
            return missing(row);
        break;
    case Owner::Kind::Phone: {
        const PhoneRow *phone = findPhoneRow(row.owner);
        if (!phone)
            return missing(row);
        result.image = drawPhonePhoto(*phone, row.size);
        break;
    }
    case Owner::Kind::Card:
        result.image = drawCard(row.size);
        break;
    case Owner::Kind::Banner:
        result.image = drawBanner(row.size, fonts);
        break;
    case Owner::Kind::Icon:
        result.image = drawPublisherMark(row.size);
        break;
    }
    // The image stays in the result beside the error, so callers must test the error and not the
    // image.
    if (result.image.size() != row.size)
        result.error = QStringLiteral("%1 drawn at the wrong size").arg(row.owner);
    return result;
}

} // namespace picturedraw
