// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <set>

namespace expected {

enum class Brand
{
    Motorola,
    Sagem
};

// What a user can see change: the visible board pictures and phone photos (the highest item
// of each lies on top) and whether the two variant buttons show.
struct ExpectedView
{
    std::set<int> boards;
    std::set<int> phones;
    bool variantButtons = false;

    bool operator==(const ExpectedView &other) const
    {
        return boards == other.boards && phones == other.phones &&
               variantButtons == other.variantButtons;
    }
};

// How the window answers clicks, from the user's side: an independent model of the rules
// that the screenshots are checked against.
class ViewerRules
{
public:
    ViewerRules(); // as the window opens

    // name: "Option1".."Option34", "Command2", "Command3"; only controls that can be clicked.
    void click(const QString &name);

    Brand brand() const { return m_brand; }
    int selectedSlot() const { return m_selectedSlot; }
    const ExpectedView &view() const { return m_view; }
    bool slotVisible(int slot) const;
    QStringList clickableControls() const; // visible option and variant buttons

private:
    void clickSlot(int slot);
    void clickVariant(bool second);

    Brand m_brand = Brand::Motorola;
    bool m_motorolaOnlySlotsShown = true;
    int m_selectedSlot = 0;
    ExpectedView m_view;
};

QString describe(const ExpectedView &view);

} // namespace expected
