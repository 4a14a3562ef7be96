/*
 * Puts the boss on the field, carries its wounds between attempts and adds up the prize.
 * `DefineUnitGroups` must run before `DefineAllUnits`, which needs the boss's slot and its name as
 * the key into the save. During the fight nothing is stored about current health: it is read from
 * the unit on the field, and `AdvanceStage` compares it with the stage already entered.
 * `RecordWounds` hands the result to the model.
 */
#include "game/battle/boss/BossFormation.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Template.h"
#include "game/battle/BattleField.h"
#include "game/battle/boss/BossStage.h"
#include "game/battle/unit/Unit.h"
#include "game/common/UnitGroup.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

bool IsSimulated() {
    return BattleField::Instance->devMode == DevMode::Simulator;
}

} // namespace

VEX_COMPONENT(BossFormation);

BossFormation& BossFormation::Create(int bossLevel, Node& parent) {
    const std::vector<std::string>& levels = MainModel::bossLevelConfig.levels;
    // The remainder makes the levels repeat: with 3 entries, boss level 7 loads entry 1. The list
    // must not be empty.
    return Template::Load(levels.at(bossLevel % Count(levels))).Instantiate<BossFormation>(parent);
}

void BossFormation::Phrase::Describe(Fields& fields) {
    fields("gold", gold);
    fields("diamond", diamond);
    fields("unitClaim", unitClaim);
    fields("unitClaimLevel", unitClaimLevel);
}

void BossFormation::Describe(Fields& fields) {
    FormationGrid::Describe(fields);
    fields("goldPerPecent", goldPerPecent);
    fields("phrases", _phrases);
}

void BossFormation::DefineUnitGroups() {
    DefineFixedGroups();
    // A later filled slot replaces an earlier one, and with none filled the slot stays 0.
    for (int slot = 0; slot < Count(_unitGroups); ++slot)
        if (_unitGroups[slot]->unitClass != UnitClass::Null)
            _bossSlot = slot;
    _bossClass = _unitGroups[_bossSlot]->unitClass;
    _bossName = ToString(_bossClass);
    Log::Info("BOSS CLASS: {}", _bossName);
}

void BossFormation::DefineAllUnits(Team team) {
    const UnitGroup& group = *_unitGroups[_bossSlot];
    Unit* boss = group.Self().GetInChildren<Unit>();
    if (!boss)
        return;
    // Full health has to be known before `RestoreWounds`, which caps the saved health by it and
    // divides by it. The simulator keeps this full start.
    _bossHPAtBegin = _bossMaxHP = Percent(group.health, healthPercentage);
    if (!IsSimulated())
        RestoreWounds();
    Log::Info("BOSS MAX HP: {}", _bossMaxHP);
    boss->Init(team, RowOf(_bossSlot, team), _bossHPAtBegin,
               Percent(group.damage, damagePercentage), group.level, group.rarity);
    BattleField::Instance->AddUnit(*boss, team);
}

void BossFormation::RestoreWounds() {
    const int saved = MainModel::bossesHP.Get(_bossName);
    if (MainModel::CheckBossesExist(_bossName))
        Log::Info("BOSS CURRENT SAVE HP: {}", saved);
    if (saved > 0) {
        // Capped because the saved health can exceed the full health computed for this attempt:
        // 900 saved against a maximum of 800 starts at 800.
        _bossHPAtBegin = std::min(saved, _bossMaxHP);
    } else {
        MainModel::UpdateBossesHP(_bossName, _bossMaxHP, 0);
        MainModel::UpdateBossesStage(_bossName, BossStage::kFresh);
    }
    // Derived from the health, not from the saved stage. Starting at 500 of 1000 gives silver, so
    // the bronze and silver chests are not paid again.
    _stage = BossStage::ToSave(ShareOf(_bossHPAtBegin));
    MainModel::UpdateBossesStage(_bossName, _stage);
}

int BossFormation::BossCurrentHP() const {
    // Relies on the boss being the only unit on its side. The list is empty once it is gone, and
    // also before it has been added.
    const UnitList& living = BattleField::Instance->BotUnits();
    return living.empty() ? 0 : living.front()->GetHealth();
}

float BossFormation::ShareOf(int health) const {
    // Without a known maximum the boss counts as unhurt, which avoids a division by zero and earns
    // no stage.
    return _bossMaxHP > 0 ? static_cast<float>(health) / static_cast<float>(_bossMaxHP) : 1;
}

float BossFormation::HealthShare() const {
    return ShareOf(BossCurrentHP());
}

bool BossFormation::AdvanceStage() {
    // Moves one stage per call, however deep the wounds. From stage 1 with a quarter of the health
    // left, three calls return true, for bronze, silver and gold, and the fourth returns false.
    if (_stage >= BossStage::Reached(HealthShare()))
        return false;
    ++_stage;
    if (!IsSimulated()) {
        MainModel::UpdateBossesStage(_bossName, _stage);
        // Bronze, stage 2, is entry 0 and the boss's death, stage 5, is entry 3. The simulator
        // advances the stage too, but neither saves it nor adds to the prize.
        UpdateRewardPhrase(_phrases.at(_stage - BossStage::kBronze));
    }
    return true;
}

void BossFormation::UpdateRewardPhrase(const Phrase& phrase) {
    _prize.gold += phrase.gold;
    _prize.diamond += phrase.diamond;
    // A chest for which the lookup yields null still pays its gold and diamonds.
    if (const UnitGroupInfo* troop = MainModel::GetUnitGroupInfoFromSystem(
            ToString(phrase.unitClaim), phrase.unitClaimLevel))
        _prize.troops.push_back(troop);
}

void BossFormation::RecordWounds() const {
    MainModel::UpdateBossesHP(_bossName, 0, BossCurrentHP());
    // A boss at 0 health is stored as fresh, so the next attempt does not begin in the slain
    // stage.
    MainModel::UpdateBossesStage(_bossName, BossStage::ToSave(HealthShare()));
}

} // namespace vex
