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
        troops.push_back(MainModel::GetUnitGroupInfoFromSystem(item));
        if (!troops.back() && !item.empty() && item.find("Null") == std::string::npos)
            SaveReader::Report(key, item, "there is no such troop");
    }
    return troops;
}

void SaveTroops(const char* key, const TroopList& troops) {
    std::vector<std::string> items;
    for (const UnitGroupInfo* troop : troops)
        items.push_back(troop ? troop->ToString() : "");
    SaveWriter()(key, items);
}

void LoadArmy() {
    TroopList camp = LoadTroops(PLAYER_PREF_CAMP, DEFAULT_CAMP);
    TroopList barrack = LoadTroops(PLAYER_PREF_BARRACK);
    if (Count(camp) > MAX_SLOT_COUNT)
        barrack.insert(barrack.end(), camp.begin() + MAX_SLOT_COUNT, camp.end());
    camp.resize(MAX_SLOT_COUNT);
    std::erase(barrack, nullptr);

    MainModel::campData = std::move(camp);
    MainModel::barrackData = std::move(barrack);
    MainModel::SortBarrackData();
}

HeroClass LoadHero() {
    const std::string text = Store::GetString(PLAYER_PREF_HERO);
    if (text.empty())
        return HeroClass::None;
    const std::optional<int> number = ParseInt(text);
    const std::string name = number ? ToString(static_cast<HeroClass>(*number)) : text;
    return ParseEnum<HeroClass>(name).value_or(HeroClass::Evan);
}

std::optional<std::vector<ItemOfferConfig>> LoadListItemOffer() {
    const std::vector<std::string> items = LoadItems(PLAYER_PREF_LIST_ITEM_OFFER);
    if (items.front().empty() || MainModel::lastDayOpenShopOffer != DateTime::Now().DayOfYear())
        return std::nullopt;
    std::vector<ItemOfferConfig> offers;
    for (const std::string& item : items) {
        const std::optional<ItemOfferConfig> offer = ItemOfferConfig::Parse(item);
        if (!offer) {
            SaveReader::Report(PLAYER_PREF_LIST_ITEM_OFFER, item, "it is no offer");
            return std::nullopt;
        }
        offers.push_back(*offer);
    }
    return offers;
}

void SaveListItemOffer(const std::vector<ItemOfferConfig>& offers) {
    std::vector<std::string> items;
    for (const ItemOfferConfig& offer : offers)
        items.push_back(offer.ToString());
    SaveWriter()(PLAYER_PREF_LIST_ITEM_OFFER, items);
}

} // namespace

void SavedTroops::Load() {
    LoadArmy();
    MainModel::heroData = LoadHero();
    MainModel::listItemOffer = LoadListItemOffer();
}

void SavedTroops::Save() {
    SaveTroops(PLAYER_PREF_CAMP, MainModel::campData);
    SaveTroops(PLAYER_PREF_BARRACK, MainModel::barrackData);
    Store::SetString(PLAYER_PREF_HERO, ToString(MainModel::heroData));
    if (MainModel::listItemOffer)
        SaveListItemOffer(*MainModel::listItemOffer);
}

} // namespace vex
