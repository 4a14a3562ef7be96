#pragma once

/// The steps of the load and the save for what names troops: the camp, the barrack, the hero and
/// the black market's offers.
namespace vex::SavedTroops {

/// A troop that the catalogue lacks is logged and left out. Offers of another day are dropped.
void Load();
void Save();

} // namespace vex::SavedTroops
