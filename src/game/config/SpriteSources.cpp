/*
 * Loads each sprite set from its own config file and keeps it for the rest of the run. A set's
 * `Get` passes its type and file name to one shared template, which reads the file on the first
 * call and afterwards returns the same object. `Describe` ties each member to its key in that
 * file.
 */
#include "game/config/SpriteSources.h"

#include "game/config/ConfigFile.h"

namespace vex {

namespace {

// The static belongs to the template instance, so there is one object for each `Set` type, not for
// each name: a second name with the same type would still return the first file's set. If loading
// throws, nothing is kept and the next call tries again.
template <class Set>
const Set& Shipped(std::string_view name) {
    static const auto set = LoadConfigFile<Set>(name);
    return set;
}

} // namespace

const ButtonSpriteSource& ButtonSpriteSource::Get() {
    return Shipped<ButtonSpriteSource>("sprites/buttons");
}

void ButtonSpriteSource::Describe(Fields& fields) {
    fields("disable", disable);
    fields("enableGreen", enableGreen);
    fields("enableRed", enableRed);
    // This key is spelled with `enabled`, unlike its neighbours, and the file has to spell it the
    // same way.
    fields("enabledPink", enabledPink);
    fields("enableBlue", enableBlue);
    fields("missionDisable", missionDisable);
    fields("missionEnable", missionEnable);
}

const FeatureIconSource& FeatureIconSource::Get() {
    return Shipped<FeatureIconSource>("sprites/features");
}

void FeatureIconSource::Describe(Fields& fields) {
    fields("spin", spin);
    fields("barrack", barrack);
    fields("camp", camp);
    fields("extraSpace", extraSpace);
    fields("shop", shop);
    fields("dailyReward", dailyReward);
    fields("mission", mission);
    fields("book", book);
    fields("tower", tower);
    fields("bossMode", bossMode);
    fields("idleReward", idleReward);
}

const IconSkillSource& IconSkillSource::Get() {
    return Shipped<IconSkillSource>("sprites/skills");
}

void IconSkillSource::Describe(Fields& fields) {
    fields("skillArcher", skillArcher);
    fields("skillSwordman", skillSwordman);
    fields("skillIronguard", skillIronguard);
    fields("skillPikeman", skillPikeman);
}

const MissionBgSource& MissionBgSource::Get() {
    return Shipped<MissionBgSource>("sprites/missions");
}

void MissionBgSource::Describe(Fields& fields) {
    fields("inProgress", inProgress);
    fields("completed", completed);
    fields("claimed", claimed);
}

const RewardIconSource& RewardIconSource::Get() {
    return Shipped<RewardIconSource>("sprites/rewards");
}

void RewardIconSource::Describe(Fields& fields) {
    fields("gold", gold);
    fields("diamond", diamond);
    fields("commonTroop", commonTroop);
    fields("rareTroop", rareTroop);
    fields("epicTroop", epicTroop);
    fields("legendaryTroop", legendaryTroop);
    fields("multipleTroop", multipleTroop);
}

} // namespace vex
