// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace brelloq {

// The pictures that a model slot shows under one brand: an Image1 and an Image2 item.
struct PicturePair
{
    int board;
    int phone;
};

struct BrandModel
{
    std::string_view caption;
    PicturePair pictures;
};

// The second board picture and the variant button captions of a two-variant model.
struct VariantRow
{
    int slot;
    int firstBoard;
    int secondBoard;
    int phone;
    std::string_view firstCaption;  // Command2
    std::string_view secondCaption; // Command3
};

enum class Brand
{
    Motorola,
    Sagem
};

struct SlotRow
{
    int slot;
    BrandModel motorola;
    std::optional<BrandModel> sagem; // none in the Motorola-only slots 19 to 32
    std::optional<VariantRow> variants;

    // What the slot shows under the brand; null where the brand leaves the slot out.
    constexpr const BrandModel *under(Brand brand) const
    {
        if (brand == Brand::Motorola)
            return &motorola;
        return sagem ? &*sagem : nullptr;
    }
};

namespace ModelTable {

inline constexpr int slotCount = 32;
inline constexpr int twoBrandSlotCount = 18;

const std::array<SlotRow, slotCount> &rows();
const SlotRow &slot(int number); // 1 to 32

// The two-variant rows in the order the variant buttons test their slots: V3i, L7, E1070.
const std::array<VariantRow, 3> &variantsInTestOrder();

} // namespace ModelTable

} // namespace brelloq
