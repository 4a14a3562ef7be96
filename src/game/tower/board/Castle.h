#pragma once

#include "engine/scene/Template.h"
#include "game/config/tower/CastleConfig.h"

namespace vex {

class ArcherEnemy;
class FloorNode;
class Image;

/// A stack of floors, or on a beanstalk a group of leaves. Its origin is the foot of its wall.
class Castle : public Component {
public:
    /// What a view keeps free above the highest floor for the roof with its flags.
    static constexpr float kRoofRoom = 340;

    /// The bottom one first. A castle that is never built has those of its template.
    std::vector<Handle<FloorNode>> floorNodes;

    void Describe(Fields& fields) override;

    void OnBuild(const CastleConfig& config);
    /// Floors to the left and the right of a stalk in turn.
    void OnBuildBranch(const CastleConfig& config);
    /// Adds empty floors on top: until it has so many, and so many more.
    void OnBuildEmpty(int nFloor);
    void UpgradeBuildEmpty(int nFloor);
    /// Takes the sprites "tower/castle/<skin>-…".
    void Wear(const std::string& skin);
    /// Takes the hero's colours.
    void OnOccupied();
    /// Only a beanstalk's castles fade, to tell the leaves in play from those yet to come.
    void FadeTo(float alpha);
    /// On a beanstalk level, leaves only what stands in the castle.
    void SetCastleInfo();

    Vec2 AnchoredPosition() const { return Self().AnchoredPosition(); }
    /// How far its highest floor reaches above its origin.
    float Top() const;
    bool IsClear() const;
    /// Living or dead, of the floors that are not clear.
    std::vector<ArcherEnemy*> GetArcherEnemis() const;
    bool HasAllyInCastle() const;

    // Which floors take a drop: none; all but the locked; those that also have an occupant.
    void OnLock();
    void OnUnlock();
    void OnLockFloor();
    void ShowStroke();
    void HideStroke();

    /// Takes the floor out, unless it is the only one; those above it come down.
    void OnCollapse(FloorNode& floor);
    /// Grows a floor at the bottom.
    void OnUpgrade();

private:
    void OnCreated() override;

    FloorNode& NewFloor(Vec2 position);
    FloorNode& AddTopFloor();
    float FloorY(int index) const;
    float BodyHeight() const;
    /// Slides the floors and the roof to where the list now puts them.
    void Settle();

    float _nodeSpace = 20;
    /// The x of a branch layout's first floor.
    float _widthSpace = -300;
    Vec2 _lowestPosition{0, 148};
    Template _objectNode;
    /// The wall, which holds the floors; the base; the roof. A branch layout has none of them.
    Handle<Image> _inside;
    Handle<Image> _root;
    Handle<Image> _roof;
    std::string _skin;
    std::string _blueSkin = "blue";
};

} // namespace vex
