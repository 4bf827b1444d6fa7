// SPDX-License-Identifier: MIT
#include "modeltable.h"

namespace brelloq::ModelTable {

namespace {

constexpr VariantRow l7{7, 6, 25, 6, "L7 - 1", "L7 - 2"};
constexpr VariantRow v3i{10, 9, 22, 9, "V3i - 1", "V3i - 2"};
constexpr VariantRow e1070{26, 28, 29, 26, "E1070-1", "E1070-2"};

constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr std::array<SlotRow, slotCount> table{{
    // slot  Motorola caption, board, phone              Sagem caption, board, phone
    { 1, {"A630",                         { 0,  0}}, BrandModel{"My C1",          {35, 31}}, none},
    { 2, {"C38x, C390",                   { 1,  1}}, BrandModel{"My C2-2",        {36, 32}}, none},
    { 3, {"C65x",                         { 2,  2}}, BrandModel{"My C2-3",        {37, 33}}, none},
    { 4, {"C975, C980",                   { 3,  3}}, BrandModel{"My C3-2, C4-2",  {38, 34}}, none},
    { 5, {"E398, E1",                     { 4,  4}}, BrandModel{"My C3, C3b",     {39, 35}}, none},
    { 6, {"L6",                           { 5,  5}}, BrandModel{"My C4, C5w",     {40, 36}}, none},
    { 7, {"L7",                           { 6,  6}}, BrandModel{"My C5-2",        {41, 37}}, l7},
    { 8, {"U6",                           { 7,  7}}, BrandModel{"My C5-2v",       {42, 38}}, none},
    { 9, {"V3",                           { 8,  8}}, BrandModel{"My C-2",         {43, 39}}, none},
    {10, {"V3i",                          { 9,  9}}, BrandModel{"My X-8",         {44, 40}}, v3i},
    {11, {"V30x, V40x, V50x, V525, V60x", {10, 10}}, BrandModel{"My X3, X5",      {45, 41}}, none},
    {12, {"V330, V535, V54x, V55x, V620", {11, 11}}, BrandModel{"My X3-2",        {46, 42}}, none},
    {13, {"V360",                         {12, 12}}, BrandModel{"My X4, SG322i",  {47, 43}}, none},
    {14, {"V535, V545, E550, V550, V620", {13, 13}}, BrandModel{"My X6, X7, V65", {48, 44}}, none},
    {15, {"V635",                         {14, 14}}, BrandModel{"My X5-2, V55",   {49, 45}}, none},
    {16, {"V80",                          {15, 15}}, BrandModel{"My Z55, Z5",     {50, 46}}, none},
    {17, {"V975, V1050",                  {16, 16}}, BrandModel{"VS1, VS2",       {51, 47}}, none},
    {18, {"V980",                         {17, 17}}, BrandModel{"Wonu S3",        {52, 48}}, none},
    {19, {"E1000",                        {18, 18}}, none, none},
    {20, {"E375, E378i",                  {19, 19}}, none, none},
    {21, {"V18x",                         {20, 20}}, none, none},
    {22, {"V190",                         {21, 21}}, none, none},
    {23, {"V3x",                          {24, 22}}, none, none},
    {24, {"E770",                         {23, 23}}, none, none},
    {25, {"V22x",                         {27, 25}}, none, none},
    {26, {"E1070",                        {28, 26}}, none, e1070},
    {27, {"A1000",                        {26, 24}}, none, none},
    {28, {"V557",                         {30, 27}}, none, none},
    {29, {"V3r",                          {31,  8}}, none, none},
    {30, {"V235",                         {32, 28}}, none, none},
    {31, {"M1000",                        {33, 29}}, none, none},
    {32, {"L2",                           {34, 30}}, none, none},
}};
// clang-format on

constexpr std::array<VariantRow, 3> variantTestOrder{v3i, l7, e1070};

constexpr bool slotsAreInOrder()
{
    for (int n = 0; n < slotCount; ++n) {
        if (table[std::size_t(n)].slot != n + 1)
            return false;
    }
    return true;
}
static_assert(slotsAreInOrder(), "row n of the model table must be slot n");

} // namespace

const std::array<SlotRow, slotCount> &rows()
{
    return table;
}

const SlotRow &slot(int number)
{
    return table.at(std::size_t(number - 1));
}

const std::array<VariantRow, 3> &variantsInTestOrder()
{
    return variantTestOrder;
}

} // namespace brelloq::ModelTable
