#pragma once

/// The steps of the load and the save for what names troops: the camp, the barrack, the hero and
/// the black market's offers.
namespace vex::SavedTroops {

/// A troop that the catalogue lacks is logged and left out.
void LoadBarrack();
/// The same. Troops beyond the camp's slots join the barrack, so that is loaded first.
void LoadCamp();
void LoadHero();
/// Offers of another day are dropped, and one unreadable offer drops them all.
void LoadListItemOffer();

void SaveCamp();
void SaveBarrack();
void SaveHero();
/// Without offers, the stored ones stay.
void SaveListItemOffer();

} // namespace vex::SavedTroops
