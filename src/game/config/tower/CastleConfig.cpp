/*
 * Interprets the slot types of a tower level: from the one string `type` come the occupant's side,
 * its tag and its role in the path search. Nothing derived is stored, so a changed `type` takes
 * effect at the next call. Tags go by whole types first, and the other questions go by words
 * within the type. The `Describe` methods tie the fields to the keys of the level file.
 */
#include "game/config/tower/CastleConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/config/GameConstant.h"

#include <algorithm>

namespace vex {

namespace {

using namespace GameConstant;

// Matched whole and before the looser tests in `Tag`. That is why "weapon-14" is listed: those
// tests would give it "Weapon" instead of "Weapon-default".
constexpr std::pair<const char*, const char*> kTagOfType[] = {
    {SLOT_TYPE_ENEMY_1, TAG_MINION_1},
    {SLOT_TYPE_ENEMY_2, TAG_MINION_2},
    {SLOT_TYPE_ENEMY_3, TAG_MINION_3},
    {SLOT_TYPE_ENEMY_4, TAG_MINION_4},
    {SLOT_TYPE_ENEMY_5, TAG_MINION_5},
    {SLOT_TYPE_BOSS_1, TAG_BOSS_1},
    {SLOT_TYPE_BOSS_2, TAG_BOSS_2},
    {SLOT_TYPE_BOSS_3, TAG_BOSS_3},
    {SLOT_TYPE_BOSS_4, TAG_BOSS_4},
    {SLOT_TYPE_ARCHER_1, TAG_ARCHER_1},
    {SLOT_TYPE_ARCHER_2, TAG_ARCHER_2},
    {SLOT_TYPE_ARCHER_3, TAG_ARCHER_3},
    {SLOT_TYPE_ARCHER_4, TAG_ARCHER_4},
    {SLOT_TYPE_ARCHER_5, TAG_ARCHER_5},
    {SLOT_TYPE_ALLY, TAG_ALLY},
    {SLOT_TYPE_ALLY_1, TAG_ALLY},
    {SLOT_TYPE_ALLY_2, TAG_ALLY},
    {SLOT_TYPE_BOOM, TAG_OBJECT_BOOM},
    {SLOT_TYPE_FLAX, TAG_OBJECT_FLAX},
    {SLOT_TYPE_PILLAR, TAG_OBJECT_PILLAR},
    {SLOT_TYPE_FOOD, TAG_OBJECT_FOOD},
    {SLOT_TYPE_SHIELD, TAG_OBJECT_SHIELD},
    {SLOT_TYPE_TREASURE, TAG_OBJECT_TREASURE},
    {SLOT_TYPE_WEAPON_DEFAULT, TAG_OBJECT_WEAPON_DEFAULT},
    {"weapon-14", TAG_OBJECT_WEAPON_DEFAULT},
};

// True when at least one word occurs anywhere in the type, case included. An empty type mentions
// none of the words used here.
bool Mentions(std::string_view type, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words,
                               [&](std::string_view word) { return type.find(word) != type.npos; });
}

} // namespace

void SlotConfig::Describe(Fields& fields) {
    fields("type", type);
    fields("point", point);
    fields("shield", shield);
}

TargetType SlotConfig::Kind() const {
    if (Mentions(type, {"enemy", "archer", "boss"}))
        return TargetType::Enemy;
    // Whatever is neither enemy nor ally ends up as a map object, even an empty slot or a misspelt
    // type, so ask `IsEmpty` first.
    return IsAlly() ? TargetType::Ally : TargetType::MapObject;
}

std::string SlotConfig::Tag() const {
    for (const auto& [known, tag] : kTagOfType)
        if (type == known)
            return tag;
    // These two run only for types without a row in the table; earlier, the weapon test would also
    // catch plain "weapon".
    if (Mentions(type, {SLOT_TYPE_KEY}))
        return TAG_OBJECT_KEY;
    if (Mentions(type, {SLOT_TYPE_WEAPON_DEFAULT}))
        return TAG_OBJECT_WEAPON;
    Log::Error("===========Slot: Tag is not set");
    return "";
}

bool SlotConfig::IsEnemy() const {
    return Mentions(type, {"enemy", "boss"});
}

bool SlotConfig::IsObtacle() const {
    return Mentions(type, {"boom", "flax", "pillar"});
}

bool SlotConfig::IsBoost() const {
    return Mentions(type, {"weapon", "food", "shield"});
}

bool SlotConfig::IsTreasure() const {
    return Mentions(type, {"treasure"});
}

bool SlotConfig::IsAlly() const {
    return Mentions(type, {"ally"});
}

void FloorConfig::Describe(Fields& fields) {
    // The keys are `locked`, `specialKey` and one per slot, so a change of `nSlots` needs a change
    // here too.
    fields("locked", locked);
    fields("specialKey", specialKey);
    fields("slot1", slots[0]);
    fields("slot2", slots[1]);
    fields("slot3", slots[2]);
}

int FloorConfig::FrontSlot() const {
    // With slots "", "enemy-1", "" the search stops at index 1 and the answer is 2, which makes
    // `NObject` 3 + 1 - 2 = 2. With all three empty it stops at the end, index 3, and the answer
    // is 4.
    const auto front = std::ranges::find_if_not(slots, &SlotConfig::IsEmpty);
    return static_cast<int>(front - slots.begin()) + 1;
}

void CastleConfig::Describe(Fields& fields) {
    fields("floors", floors);
}

} // namespace vex
