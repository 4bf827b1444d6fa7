// SPDX-License-Identifier: MIT
#include "expectedview.h"

#include "expectedrules.h"

namespace expected {

namespace {

// Works out what the window must show by replaying clicks on a small state: brand, selected slot,
// current view and whether the Motorola-only slots are shown. click() sorts a button name into
// brand, variant or slot, and each kind replaces the whole view, so nothing of the previous
// pictures remains. describe() words a view for failure messages.
const Variants *variantsOf(int number)
{
    const auto &variants = slot(number).variants;
    return variants ? &*variants : nullptr;
}

QString listOf(const std::set<int> &items)
{
    QStringList names;
    for (int item : items)
        names << QString::number(item);
    return names.isEmpty() ? QStringLiteral("none") : names.join(QLatin1Char(','));
}

} // namespace

ViewerRules::ViewerRules()
{
    m_view.boards = {openingBoard};
    m_view.phones = {openingPhones().begin(), openingPhones().end()};
    m_view.variantButtons = true;
}

bool ViewerRules::slotVisible(int slot) const
{
    return slot <= twoBrandSlotCount || m_motorolaOnlySlotsShown;
}

QStringList ViewerRules::clickableControls() const
{
    // The order is part of the result: a seeded test picks by index, so reordering changes its
    // clicks.
    QStringList names;
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (slotVisible(slot))
            names << QStringLiteral("Option%1").arg(slot);
    }
    names << QStringLiteral("Option33") << QStringLiteral("Option34");
    if (m_view.variantButtons)
        names << QStringLiteral("Command2") << QStringLiteral("Command3");
    return names;
}

void ViewerRules::click(const QString &name)
{
    if (name == QLatin1String("Option33")) {
        // The selected slot is left alone, so it stays selected even if this hides it.
        m_brand = Brand::Sagem;
        m_motorolaOnlySlotsShown = false;
        m_view = {{sagemBrandPair.board}, {sagemBrandPair.phone}, false};
    } else if (name == QLatin1String("Option34")) {
        m_brand = Brand::Motorola;
        m_motorolaOnlySlotsShown = true;
        // The C38x pair, not A630's.
        m_view = {{motorolaBrandPair.board}, {motorolaBrandPair.phone}, false};
    } else if (name == QLatin1String("Command2") || name == QLatin1String("Command3")) {
        clickVariant(name == QLatin1String("Command3"));
    } else {
        // "Option10" gives 10. A name without a number there gives 0, for which slot() throws.
        clickSlot(name.mid(6).toInt());
    }
}

void ViewerRules::clickSlot(int number)
{
    m_selectedSlot = number;
    const Slot &row = slot(number);
    // Under Sagem the slot must be 1 to 18, as clickableControls() ensures.
    const Pair pair = m_brand == Brand::Motorola ? row.motorola.pictures : row.sagem->pictures;
    m_view = {{pair.board}, {pair.phone}, m_brand == Brand::Motorola && variantsOf(number)};
}

void ViewerRules::clickVariant(bool second)
{
    // With no two-variant model chosen (only as the window opens) the view ends empty.
    m_view = {};
    if (const Variants *variants = m_selectedSlot ? variantsOf(m_selectedSlot) : nullptr) {
        // For V3i, Command3 shows board 22 and Command2 board 9, both with phone 9.
        const Pair first = slot(m_selectedSlot).motorola.pictures;
        m_view.boards = {second ? variants->secondBoard : first.board};
        m_view.phones = {first.phone};
        m_view.variantButtons = true;
    }
}

QString describe(const ExpectedView &view)
{
    return QStringLiteral("boards %1, phones %2, variant buttons %3")
        .arg(listOf(view.boards), listOf(view.phones),
             view.variantButtons ? QStringLiteral("shown") : QStringLiteral("hidden"));
}

} // namespace expected
