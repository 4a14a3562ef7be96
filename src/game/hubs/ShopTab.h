#pragma once

/// The pages of the shop. One of them is the data that its popup is opened with.
namespace vex::ShopTab {

inline constexpr int kOffers = 0;
inline constexpr int kTroops = 1;
inline constexpr int kChests = 2;
inline constexpr int kGold = 3;
inline constexpr int kDiamonds = 4;
inline constexpr int kVip = 5;

} // namespace vex::ShopTab
