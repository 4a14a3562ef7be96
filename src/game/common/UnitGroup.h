#pragma once

#include "engine/scene/Component.h"
#include "game/config/UnitGroupInfo.h"

namespace vex {

class Rig;

/// One troop on the screen. In the camp and in popups it is a view: a squad of figures standing
/// around its node, sized for a 190 x 130 tile. In a formation it holds the troop's fighters.
class UnitGroup : public Component {
public:
    /// In a level, `Scaleable` stands for an enemy yet to be drawn and `Null` for none.
    UnitClass unitClass = UnitClass::Null;
    int level = 1;
    /// The classes that a `Scaleable` group may become.
    std::vector<UnitClass> customUnitClass;
    std::vector<UnitClassCommon> commonUnitClass;
    std::vector<UnitClassRare> rareUnitClass;
    std::vector<UnitClassEpic> epicUnitClass;
    /// Of one fighter.
    int damage = 0;
    int health = 0;
    int count = 0;
    Rarity rarity = Rarity::Common;

    /// A new view of the troop under `parent`, set and in the player's skin line.
    static UnitGroup& CreateView(const UnitGroupInfo* troop, Node& parent);

    void Describe(Fields& fields) override;

    /// The catalogue's record of its class and level; null for `Null` and `Scaleable`.
    const UnitGroupInfo* Data() const;
    /// Whether the two can merge: the same troop, below the top level.
    bool Equal(const UnitGroup* other) const;
    /// Takes the record's values. Builds nothing.
    void Set(const UnitGroupInfo* data);
    void SetDefault();

    // In a formation

    /// Takes its values from the catalogue and builds its fighters. A `Scaleable` group waits
    /// while `levelScaling` is negative; else it becomes a troop of that level, of one of its
    /// listed classes or, with none listed, of one of `playerArmy`. With neither it is `Null`.
    void Set(int levelScaling, const std::vector<UnitClass>& playerArmy);
    /// Replaces its first child with the fighters of its class and level.
    void SpawnUnitGroupObject();
    /// Dresses an enemy's fighters in that skin line.
    void SetSkin(SkinType skinType, Team team);

    // As a view

    /// Dresses the figures for their level, in the player's skin line.
    void SetSkin();
    /// Lifted by the finger, and put down again at its parent's middle.
    void OnSelect();
    void OnDeselect();
    /// Marches on the spot.
    void AutoAnimate();
    /// Draws the figures smaller about the group's feet until they lie within `area`, which is in
    /// world units and holds the feet; never larger than their own size.
    void FitWithin(const Rect& area);

private:
    void OnCreated() override;
    void OnChangeSkin();
    void TakeStatistics();
    UnitClass DrawClass(const std::vector<UnitClass>& playerArmy) const;
    std::vector<Rig*> Figures() const;
    void Animate(std::string_view animation);

    /// Holds the figures of a view; unset in a formation.
    Handle<Node> _figures;
};

} // namespace vex
