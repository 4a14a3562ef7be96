/*
 * Represents a troop of one class and level, with its statistics, its look and its animations.
 * `CreateView` builds one from a config entry and dresses it for the player, while `Set` with a
 * scaling level settles a `Scaleable` unit on a drawn class, then takes its statistics and spawns
 * its object. Rigs, skins and statistics are looked up by `unitClass` and `level`, so both must be
 * set first. Animations and the player's skins go through `_figures` and touch nothing without it.
 */
#include "game/common/UnitGroup.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/AssetManager.h"
#include "game/config/GameConstant.h"
#include "game/hubs/HomeEvents.h"
#include "game/state/model/ConfigModel.h"
#include "game/state/model/PlayerModel.h"

namespace vex {

namespace {

constexpr float kLift = 100;

// Converts between the enums by their spelling. `value()` throws when a name has no counterpart in
// `UnitClass`, so each listed class must exist there too.
template <class ClassOfRarity>
void AppendByName(std::vector<UnitClass>& classes, const std::vector<ClassOfRarity>& more) {
    for (const ClassOfRarity unitClass : more)
        classes.push_back(ParseEnum<UnitClass>(ToString(unitClass)).value());
}

bool Hovers(UnitClass unitClass) {
    return unitClass == UnitClass::Angel || unitClass == UnitClass::Witch;
}

// An empty `rig` keeps the present data and changes only the skin. New data goes in first, because
// the skin is to be one of its own.
void Dress(Rig& figure, const std::string& rig, const std::string& skin) {
    if (!rig.empty())
        figure.SetData(RigData::Named(rig));
    figure.SetSkin(skin);
    figure.SetToSetupPose();
}

} // namespace

VEX_COMPONENT(UnitGroup);

// `troop` must not be null, as `Set` reads it directly. `SetSkin` comes last because it needs the
// class and level that `Set` copies.
UnitGroup& UnitGroup::CreateView(const UnitGroupInfo* troop, Node& parent) {
    UnitGroup& view = AssetManager::GetUnitTemplate(troop).Instantiate<UnitGroup>(parent);
    view.Set(troop);
    view.SetSkin();
    return view;
}

void UnitGroup::Describe(Fields& fields) {
    fields("unitClass", unitClass);
    fields("level", level);
    fields("customUnitClass", customUnitClass);
    fields("commonUnitClass", commonUnitClass);
    fields("rareUnitClass", rareUnitClass);
    fields("epicUnitClass", epicUnitClass);
    fields("figures", _figures);
}

void UnitGroup::OnCreated() {
    if (_figures)
        Listen(HomeEvents::onChangeSkin, &UnitGroup::OnChangeSkin);
}

// The key joins class and level, such as "Angel-3".
const UnitGroupInfo* UnitGroup::Data() const {
    return ConfigModel::GetUnitGroupInfoFromSystem(ToString(unitClass) + "-" +
                                                   std::to_string(level));
}

// At `MAX_UNIT_LEVEL` the answer is false even for two units of the same class.
bool UnitGroup::Equal(const UnitGroup* other) const {
    return other && other->unitClass == unitClass && other->level == level &&
           level != GameConstant::MAX_UNIT_LEVEL;
}

void UnitGroup::Set(const UnitGroupInfo* data) {
    unitClass = data->unitClass;
    level = data->level;
    damage = data->damage;
    health = data->health;
    count = data->count;
    rarity = data->rarity;
}

void UnitGroup::SetDefault() {
    unitClass = UnitClass::Null;
    level = 1;
    damage = health = count = 0;
}

// A unit with a fixed class keeps its own level and ignores both arguments. A negative
// `levelScaling` leaves a `Scaleable` unit as it is, with nothing spawned. After a draw the class
// is no longer `Scaleable`, so a second call does not draw again.
void UnitGroup::Set(int levelScaling, const std::vector<UnitClass>& playerArmy) {
    if (unitClass == UnitClass::Scaleable) {
        if (levelScaling < 0)
            return;
        unitClass = DrawClass(playerArmy);
        level = levelScaling;
        Log::Info("ENEMY GENERATE: {}", ToString(unitClass));
        Log::Info("ENEMY GENERATE LEVEL: {}", level);
    }
    TakeStatistics();
    SpawnUnitGroupObject();
}

// The four lists are joined, and the player's army serves only when all of them are empty. A class
// listed twice is in the draw twice. With nothing to choose from, the result is `Null`, for which
// no object is spawned.
UnitClass UnitGroup::DrawClass(const std::vector<UnitClass>& playerArmy) const {
    std::vector<UnitClass> listed = customUnitClass;
    AppendByName(listed, commonUnitClass);
    AppendByName(listed, rareUnitClass);
    AppendByName(listed, epicUnitClass);
    const std::vector<UnitClass>& choices = listed.empty() ? playerArmy : listed;
    return choices.empty() ? UnitClass::Null : Random::Pick(choices);
}

void UnitGroup::TakeStatistics() {
    // Without a config entry the unit keeps the statistics it had.
    if (const UnitGroupInfo* data = Data()) {
        damage = data->damage;
        health = data->health;
        count = data->count;
    }
}

void UnitGroup::SpawnUnitGroupObject() {
    // The first child is taken to be the object spawned before. It goes even when the class has no
    // object to replace it.
    if (Self().ChildCount() > 0)
        Self().Child(0).DestroyNow();
    if (unitClass == UnitClass::Null || unitClass == UnitClass::Scaleable)
        return;
    const std::string name = AssetManager::UnitGroupName(unitClass, level);
    Template::Load(GameConstant::PATH_UNIT_GROUPS_SPRITE + name).Instantiate(Self());
}

// Searches the whole subtree instead of `_figures`, and asks for a red skin, "red_3" at level 3.
// The skin is checked against the data each rig has now, before `Dress` swaps it.
void UnitGroup::SetSkin(SkinType skinType, Team team) {
    const std::string rig = ConfigModel::GetSkinAnimationAsset(unitClass, skinType, team);
    if (rig.empty())
        return;
    const std::string skin = "red_" + std::to_string(level);
    // A fighter also carries the rigs of its effects, which have no such skin.
    for (Rig* figure : Self().GetAllInChildren<Rig>())
        if (figure->Data().HasSkin(skin))
            Dress(*figure, rig, skin);
}

std::vector<Rig*> UnitGroup::Figures() const {
    return _figures ? _figures->GetAllInChildren<Rig>() : std::vector<Rig*>();
}

// A level 2 unit wears "blue_2" on the rig that belongs to the player's current skin type.
void UnitGroup::SetSkin() {
    const std::string rig =
        ConfigModel::GetSkinAnimationAsset(unitClass, PlayerModel::currentSkinType, Team::Player);
    for (Rig* figure : Figures())
        Dress(*figure, rig, "blue_" + std::to_string(level));
}

// Shrinks the figures until they all fit in `area`, measuring from the unit's position. The scale
// goes back to 1 first, so that the bounds are those of the full size and repeated calls do not
// compound.
void UnitGroup::FitWithin(const Rect& area) {
    if (!_figures)
        return;
    _figures->SetScale(1);
    const Vec2 feet = Self().Position();
    // What lies beyond the room on one side, as the share of the reach that fits.
    const auto share = [](float room, float reach) { return reach > room ? room / reach : 1; };
    // The tightest side of any figure decides: a reach of 120 with room for 90 gives 0.75.
    // Starting from 1 means that figures are never enlarged.
    float scale = 1;
    for (Rig* figure : Figures()) {
        const Rect drawn = figure->Self().ToWorld().Bounds(figure->Bounds());
        const Vec2 above = drawn.max - feet;
        const Vec2 below = feet - drawn.min;
        const Vec2 roomAbove = area.max - feet;
        const Vec2 roomBelow = feet - area.min;
        scale = std::min({scale, share(roomAbove.x, above.x), share(roomAbove.y, above.y),
                          share(roomBelow.x, below.x), share(roomBelow.y, below.y)});
    }
    // This fits only as long as `_figures` scales about the unit's position, from which the
    // reaches were measured.
    _figures->SetScale(scale);
}

void UnitGroup::OnChangeSkin() {
    SetSkin();
    // An inactive unit changes its skin without the smoke.
    if (Self().IsActive())
        Template::Load("objects/fx-smoke-explosion").Instantiate(Self());
}

void UnitGroup::Animate(std::string_view animation) {
    for (Rig* figure : Figures())
        figure->Play(animation, true);
}

void UnitGroup::OnSelect() {
    Self().SetAnchoredPosition(Self().AnchoredPosition() + Vec2(0, kLift));
    // The rigs differ in their animation names: an angel, a witch or a cyclops plays "merge" when
    // lifted, the others "fly".
    Animate(Hovers(unitClass) || unitClass == UnitClass::Cyclops ? "merge" : "fly");
}

void UnitGroup::OnDeselect() {
    // Sets the position outright instead of taking `kLift` off, so one call undoes several
    // selections. It takes the unit's rest to be at (0, 0).
    Self().SetAnchoredPosition({0, 0});
    Animate(Hovers(unitClass) ? "idle_1" : "idle");
}

void UnitGroup::AutoAnimate() {
    if (unitClass == UnitClass::Angel)
        Animate("walk");
    else
        Animate(unitClass == UnitClass::Witch ? "move" : "run");
}

} // namespace vex
