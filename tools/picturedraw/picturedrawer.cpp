// SPDX-License-Identifier: MIT
#include "picturedrawer.h"

#include "motorolaboards.h"
#include "motorolatable.h"
#include "phonedrawing.h"
#include "phonetable.h"
#include "sagemboards.h"
#include "sagemtable.h"
#include "windowpictures.h"

namespace {

DrawResult missing(const PictureRow &row)
{
    return {{}, QStringLiteral("no drawing for %1").arg(row.ownerText)};
}

} // namespace

DrawResult drawPicture(const PictureRow &row, const DrawFonts &fonts)
{
    DrawResult result;
    switch (row.owner.kind) {
    case OwnerKind::Board:
        if (const MotorolaBoardRow *motorola = findMotorolaBoardRow(row.ownerText))
            result.image = drawMotorolaBoard(*motorola, row.size, fonts);
        else if (const SagemBoardRow *sagem = findSagemBoardRow(row.ownerText))
            result.image = drawSagemBoard(*sagem, row.size, fonts);
        else
            return missing(row);
        break;
    case OwnerKind::Phone: {
        const PhoneRow *phone = findPhoneRow(row.ownerText);
        if (!phone)
            return missing(row);
        result.image = drawPhonePhoto(*phone, row.size);
        break;
    }
    case OwnerKind::Card:
        result.image = drawCard(row.size);
        break;
    case OwnerKind::Banner:
        result.image = drawBanner(row.size, fonts);
        break;
    case OwnerKind::Icon:
        result.image = drawPublisherMark(row.size);
        break;
    }
    if (result.image.size() != row.size)
        result.error = QStringLiteral("%1 drawn at the wrong size").arg(row.ownerText);
    return result;
}
