// SPDX-License-Identifier: MIT
#include "procedures.h"

#include "latin1text.h"
#include "modeltable.h"

namespace brelloq {

namespace {

constexpr int lastBoardItem = 52;
constexpr int lastPhoneItem = 48;

// Both brands use the first slots, so each of them has a caption under either.
void applyCaptions(Form &form, Brand brand)
{
    ShowModelOptions(form);
    for (int slot = 1; slot <= ModelTable::twoBrandSlotCount; ++slot)
        form.Option(slot).setCaption(toQString(ModelTable::slot(slot).under(brand)->caption));
}

} // namespace

void HideAllPictures(Form &form)
{
    for (int item = 0; item <= lastBoardItem; ++item)
        form.Image1(item).setVisible(false);
    for (int item = 0; item <= lastPhoneItem; ++item)
        form.Image2(item).setVisible(false);
    form.Command(2).setVisible(false);
    form.Command(3).setVisible(false);
}

void ShowModelOptions(Form &form)
{
    if (form.Option(33).value() == Truth::True) {
        for (int slot = 1; slot <= ModelTable::twoBrandSlotCount; ++slot)
            form.Option(slot).setVisible(true);
        for (int slot = ModelTable::twoBrandSlotCount + 1; slot <= ModelTable::slotCount; ++slot)
            form.Option(slot).setVisible(false);
    }
    if (form.Option(34).value() == Truth::True) {
        for (int slot = 1; slot <= ModelTable::slotCount; ++slot)
            form.Option(slot).setVisible(true);
    }
}

void ApplySagemCaptions(Form &form)
{
    applyCaptions(form, Brand::Sagem);
}

void ApplyMotorolaCaptions(Form &form)
{
    applyCaptions(form, Brand::Motorola);
}

} // namespace brelloq
