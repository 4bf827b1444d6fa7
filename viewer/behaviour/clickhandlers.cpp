// SPDX-License-Identifier: MIT
#include "clickhandlers.h"

#include "latin1text.h"
#include "modeltable.h"
#include "procedures.h"

namespace brelloq {

namespace {

// The fixed pictures each brand button shows, whichever slot is selected.
constexpr PicturePair sagemBrandPictures{35, 31};
constexpr PicturePair motorolaBrandPictures{1, 1};

enum class Variant
{
    First,
    Second
};

void showPictures(Form &form, int board, int phone)
{
    form.Image1(board).setVisible(true);
    form.Image2(phone).setVisible(true);
}

void variantStep(Form &form, const VariantRow &row)
{
    form.Command(2).setVisible(true);
    form.Command(3).setVisible(true);
    form.Command(2).setCaption(toQString(row.firstCaption));
    form.Command(3).setCaption(toQString(row.secondCaption));
}

void showVariant(Form &form, Variant variant)
{
    HideAllPictures(form);
    for (const VariantRow &row : ModelTable::variantsInTestOrder()) {
        if (form.Option(row.slot).value() == Truth::True) {
            const int board = variant == Variant::First ? row.firstBoard : row.secondBoard;
            showPictures(form, board, row.phone);
            form.Command(2).setVisible(true);
            form.Command(3).setVisible(true);
        }
    }
}

} // namespace

void Option_Click(Form &form, int slot)
{
    const SlotRow &row = ModelTable::slot(slot);
    HideAllPictures(form);
    if (form.Option(34).value() == Truth::True) {
        showPictures(form, row.motorola.pictures.board, row.motorola.pictures.phone);
        if (row.variants)
            variantStep(form, *row.variants);
    }
    // Motorola-only slots have no Sagem test at all: Option33 is not read for them.
    if (row.sagem && form.Option(33).value() == Truth::True)
        showPictures(form, row.sagem->pictures.board, row.sagem->pictures.phone);
}

void Option33_Click(Form &form)
{
    HideAllPictures(form);
    showPictures(form, sagemBrandPictures.board, sagemBrandPictures.phone);
    // Cleared before the captions, so the slot list sees Sagem alone and hides slots 19 to 32.
    form.Option(34).setValue(Truth::False);
    ApplySagemCaptions(form);
}

void Option34_Click(Form &form)
{
    HideAllPictures(form);
    // Runs while Sagem may still read selected; the slot list then ends with all 32 shown.
    ApplyMotorolaCaptions(form);
    showPictures(form, motorolaBrandPictures.board, motorolaBrandPictures.phone);
    form.Option(33).setValue(Truth::False);
}

void Command1_Click(Form &form)
{
    form.End();
}

void Command2_Click(Form &form)
{
    showVariant(form, Variant::First);
}

void Command3_Click(Form &form)
{
    showVariant(form, Variant::Second);
}

} // namespace brelloq
