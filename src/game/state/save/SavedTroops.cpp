/*
 * Moves the barrack, the camp, the hero and the market's offers between the store and `MainModel`.
 * Troops are kept as a list of texts in which an empty item is an empty place, so camp slots keep
 * their positions. `LoadCamp` may add troops to the barrack and `LoadBarrack` replaces it, so the
 * barrack must be loaded first. `LoadListItemOffer` compares `lastDayOpenShopOffer` with the
 * game's day, so both must be in place before it runs.
 */
#include "game/state/save/SavedTroops.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "game/state/MainModel.h"
#include "game/state/save/SavedFields.h"

namespace vex {

using namespace GameConstant;

namespace {

std::vector<std::string> LoadItems(const char* key, std::string_view fallback = "") {
    std::vector<std::string> items;
    SaveReader()(key, items, fallback);
    return items;
}

/// One entry for each item, null where it names no troop.
TroopList LoadTroops(const char* key, std::string_view fallback = "") {
    TroopList troops;
    for (std::string& item : LoadItems(key, fallback)) {
        // Old saves know the Orc by its former name.
        if (item.starts_with("Orge"))
            item.replace(0, 4, "Orc");
        // A null is pushed too, as dropping it would shift the later troops into other slots.
        troops.push_back(MainModel::GetUnitGroupInfoFromSystem(item));
        // An empty item, or one with "Null" in it, is an ordinary empty place. Any other text
        // without a troop is logged, and its place stays null all the same.
        if (!troops.back() && !item.empty() && item.find("Null") == std::string::npos)
            SaveReader::Report(key, item, "there is no such troop");
    }
    return troops;
}

void SaveTroops(const char* key, const TroopList& troops) {
    std::vector<std::string> items;
    for (const UnitGroupInfo* troop : troops)
        items.push_back(troop ? troop->ToString() : "");
    KeyValueStoreExtension::SetListString(key, items);
}

} // namespace

void SavedTroops::LoadBarrack() {
    MainModel::barrackData = LoadTroops(PLAYER_PREF_BARRACK);
    // An empty barrack is saved as an empty text and comes back as one null. The nulls go before
    // the sort, which then meets only real troops.
    std::erase(MainModel::barrackData, nullptr);
    MainModel::SortBarrackData();
}

void SavedTroops::LoadCamp() {
    TroopList& camp = MainModel::campData;
    camp = LoadTroops(PLAYER_PREF_CAMP, DEFAULT_CAMP);
    // Troops beyond the last slot go to the barrack first, as the `resize` below would drop them.
    for (int slot = MAX_SLOT_COUNT; slot < Count(camp); ++slot)
        if (camp[slot])
            MainModel::AddUnitToBarrack(camp[slot]);
    // A shorter camp is filled up with nulls, so the camp has exactly `MAX_SLOT_COUNT` entries
    // afterwards.
    camp.resize(MAX_SLOT_COUNT);
}

void SavedTroops::LoadHero() {
    const std::string text = Store::GetString(PLAYER_PREF_HERO);
    // `SaveHero` writes a name, but a number is read too, by way of the enum's name for it. An
    // empty text means no hero, and a text that names none gives `Evan`.
    const std::optional<int> number = ParseInt(text);
    const std::string name = number ? ToString(static_cast<HeroClass>(*number)) : text;
    MainModel::heroData =
        text.empty() ? HeroClass::None : ParseEnum<HeroClass>(name).value_or(HeroClass::Evan);
}

void SavedTroops::LoadListItemOffer() {
    // Cleared first, so each early return below leaves the market without offers.
    MainModel::listItemOffer.reset();
    const std::vector<std::string> items = LoadItems(PLAYER_PREF_LIST_ITEM_OFFER);
    // The offers last until the game's day moves on, which a clock set back does not do. A market
    // that restocked at midnight while it was open keeps that day's offers at the next start.
    const bool isStale = MainModel::lastDayOpenShopOffer != MainModel::Today().DayOfYear();
    // `front` needs at least one item, and there is one: an absent key reads as an empty text,
    // which decodes to a single empty item.
    if (items.front().empty() || isStale)
        return;
    std::vector<ItemOfferConfig> offers;
    for (const std::string& item : items) {
        const std::optional<ItemOfferConfig> offer = ItemOfferConfig::Parse(item);
        if (!offer) {
            SaveReader::Report(PLAYER_PREF_LIST_ITEM_OFFER, item, "it is no offer");
            // One unreadable item gives up the whole list, including the offers already read.
            return;
        }
        offers.push_back(*offer);
    }
    MainModel::listItemOffer = std::move(offers);
}

void SavedTroops::SaveCamp() {
    SaveTroops(PLAYER_PREF_CAMP, MainModel::campData);
}

void SavedTroops::SaveBarrack() {
    SaveTroops(PLAYER_PREF_BARRACK, MainModel::barrackData);
}

void SavedTroops::SaveHero() {
    Store::SetString(PLAYER_PREF_HERO, ToString(MainModel::heroData));
}

void SavedTroops::SaveListItemOffer() {
    // With no offers loaded, the stored text is left as it is and not overwritten with an empty
    // one.
    if (!MainModel::listItemOffer)
        return;
    std::vector<std::string> items;
    for (const ItemOfferConfig& offer : *MainModel::listItemOffer)
        items.push_back(offer.ToString());
    KeyValueStoreExtension::SetListString(PLAYER_PREF_LIST_ITEM_OFFER, items);
}

} // namespace vex
