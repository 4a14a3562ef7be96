/*
 * Builds a castle's floors and keeps their places in step with the list floorNodes, whose order
 * from the bottom up decides where each floor of a walled castle stands. OnBuild and the empty
 * builds stack floors inside the wall, while OnBuildBranch sets them out on both sides of a stalk.
 * During play OnCollapse and OnUpgrade animate one floor, change the list when that tween ends,
 * and let Settle slide the rest into place. The queries and locks walk the same list, so a floor
 * counts for them just as long as it is in there.
 */
#include "game/tower/board/Castle.h"

#include "engine/animation/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/render/Group.h"
#include "engine/render/Image.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/board/FloorNode.h"
#include "game/tower/cutscenes/CutSceneController.h"
#include "game/tower/occupants/ArcherEnemy.h"

namespace vex {
namespace {

constexpr float kChangeSeconds = 0.25f;
/// A branch layout mirrors its floors about this x.
constexpr float kStalkX = -35;

Sprite CastleSprite(const std::string& skin, const char* piece) {
    return Sprite::Named("tower/castle/" + skin + "-" + piece);
}

Image& PictureOf(const FloorNode& floor) {
    return floor.Self().At("picture").Require<Image>();
}

// Stops both OnCollapse and OnUpgrade, so on such levels the list keeps the floors it was built
// with.
bool FloorsStay() {
    return TowerModel::IsLevelBean() || CutSceneController::isAttackLevelCutScene;
}

} // namespace

VEX_COMPONENT(Castle);

void Castle::Describe(Fields& fields) {
    fields("nodeSpace", _nodeSpace);
    fields("widthSpace", _widthSpace);
    fields("lowestPosition", _lowestPosition);
    fields("objectNode", _objectNode);
    fields("inside", _inside);
    fields("root", _root);
    fields("roof", _roof);
    fields("skin", _skin);
    fields("blueSkin", _blueSkin);
}

void Castle::OnCreated() {
    // Floors already in the template come first in the list, and whatever is built later goes on
    // top of them.
    for (FloorNode* floor : Self().GetAllInChildren<FloorNode>())
        floorNodes.emplace_back(floor);
    if (_inside)
        Wear(_skin);
}

void Castle::OnBuild(const CastleConfig& config) {
    for (const FloorConfig& floor : config.floors)
        AddTopFloor().OnBuild(floor);
}

void Castle::OnBuildEmpty(int nFloor) {
    // With 3 floors standing, a call for 5 adds 2; a call for 2 gives -1, and the loop adds none.
    UpgradeBuildEmpty(nFloor - Count(floorNodes));
}

void Castle::UpgradeBuildEmpty(int nFloor) {
    for (int built = 0; built < nFloor; ++built)
        AddTopFloor();
}

void Castle::OnBuildBranch(const CastleConfig& config) {
    // With the default fields and no floors in the template, the leaves stand at (-300, 148),
    // (230, 168), (-300, 233) and (230, 268).
    Vec2 position{_widthSpace, _lowestPosition.y};
    for (const FloorConfig& floorConfig : config.floors) {
        FloorNode& floor = NewFloor(position);
        floor.Self().name = "branch-" + std::to_string(floorNodes.size());
        PictureOf(floor).sprite =
            Sprite::Named(position.x < kStalkX ? "tower/land/leaf-left" : "tower/land/leaf-right");
        floorNodes.emplace_back(&floor);
        floor.OnBuild(floorConfig);

        // Mirrors x about the stalk: 2 * -35 + 300 = 230, and from there back to -300.
        position = {2 * kStalkX - position.x, position.y + _nodeSpace};
        // After each pair the climb gets an extra gap, and the spacing itself widens for the pairs
        // above. The change to _nodeSpace lasts beyond this call.
        if (floorNodes.size() % 2 == 0) {
            position.y += _nodeSpace + 25;
            _nodeSpace += 15;
        }
    }
}

FloorNode& Castle::NewFloor(Vec2 position) {
    // Floors are children of the wall where there is one, so their positions are relative to it.
    auto& floor = _objectNode.Instantiate<FloorNode>(_inside ? _inside->Self() : Self());
    floor.Self().SetAnchoredPosition(position);
    if (_inside)
        PictureOf(floor).sprite = CastleSprite(_skin, "floor");
    return floor;
}

FloorNode& Castle::AddTopFloor() {
    // The height is taken before the floor joins the list, when the count is still the new floor's
    // own index.
    FloorNode& floor = NewFloor({_lowestPosition.x, FloorY(Count(floorNodes))});
    floor.Self().name = "floor-" + std::to_string(floorNodes.size());
    floorNodes.emplace_back(&floor);
    // This needs the wall, which a branch layout lacks, so such a castle has to be built by
    // OnBuildBranch.
    _inside->Self().SetSize({_inside->Self().Size().x, BodyHeight()});
    return floor;
}

float Castle::FloorY(int index) const {
    float y = _lowestPosition.y;
    // Sums actual heights, so floors may differ. With a spacing of 20 and floors 200 high, the
    // first three stand at 148, 368 and 588.
    for (int below = 0; below < index; ++below)
        y += floorNodes[below]->Height() + _nodeSpace;
    return y;
}

float Castle::BodyHeight() const {
    // The lowest y cancels out, which leaves every floor with its gap and one gap more: two floors
    // of 200 with a spacing of 20 give 588 - 148 + 20 = 460.
    return FloorY(Count(floorNodes)) - _lowestPosition.y + _nodeSpace;
}

void Castle::Wear(const std::string& skin) {
    // Kept because NewFloor dresses later floors in the same skin.
    _skin = skin;
    _inside->sprite = CastleSprite(skin, "wall");
    _root->sprite = CastleSprite(skin, "base");
    _roof->sprite = CastleSprite(skin, "roof");
    for (const FloorNode* floor : floorNodes)
        PictureOf(*floor).sprite = CastleSprite(skin, "floor");
}

void Castle::OnOccupied() {
    if (!TowerModel::IsLevelBean())
        Wear(_blueSkin);
}

void Castle::FadeTo(float alpha) {
    if (Group* group = Self().Get<Group>()) {
        // A fade still running would pull the alpha towards its old goal.
        Tween::KillAll(group);
        Tween::Fade(group, alpha, 2 * kChangeSeconds);
    }
}

void Castle::SetCastleInfo() {
    if (!TowerModel::IsLevelBean())
        return;
    // Only the images are switched off, not their nodes, because the wall's node holds the floors.
    for (Image* image : {_inside, _root, _roof})
        image->SetEnabled(false);
    for (const FloorNode* floor : floorNodes)
        PictureOf(*floor).SetActive(false);
}

float Castle::Top() const {
    if (floorNodes.empty())
        return 0;
    return floorNodes.back()->Self().AnchoredPosition().y + floorNodes.back()->Height() / 2;
}

bool Castle::IsClear() const {
    // A castle without floors counts as clear.
    return std::ranges::all_of(floorNodes, [](const FloorNode* floor) { return floor->IsClear(); });
}

std::vector<ArcherEnemy*> Castle::GetArcherEnemis() const {
    std::vector<ArcherEnemy*> archers;
    for (const FloorNode* floor : floorNodes)
        for (Target* occupant : floor->GetSlotEnemis())
            if (auto* archer = dynamic_cast<ArcherEnemy*>(occupant); archer && !floor->IsClear())
                archers.push_back(archer);
    return archers;
}

bool Castle::HasAllyInCastle() const {
    for (const FloorNode* floor : floorNodes)
        for (const Target* occupant : floor->GetSlotEnemis())
            if (occupant->type == TargetType::Ally && !floor->IsClear())
                return true;
    return false;
}

void Castle::OnLock() {
    for (FloorNode* floor : floorNodes)
        floor->SetEnabled(false);
}

void Castle::OnUnlock() {
    for (FloorNode* floor : floorNodes)
        floor->SetEnabled(!floor->isLock);
}

void Castle::OnLockFloor() {
    for (FloorNode* floor : floorNodes)
        floor->SetEnabled(!floor->isLock && !floor->IsClear());
}

void Castle::ShowStroke() {
    for (FloorNode* floor : floorNodes)
        floor->ShowStroke();
}

void Castle::HideStroke() {
    for (FloorNode* floor : floorNodes)
        floor->HideStroke();
}

void Castle::OnCollapse(FloorNode& floor) {
    if (floorNodes.size() <= 1 || FloorsStay())
        return;
    // No drop can land on the floor while it shrinks, though it stays in the list until the tween
    // ends.
    floor.SetEnabled(false);
    Tween::Scale(floor.Self(), 0, kChangeSeconds).OnComplete([this, &floor] {
        std::erase_if(floorNodes, [&](const FloorNode* each) { return each == &floor; });
        floor.SetActive(false);
        Settle();
    });
}

void Castle::OnUpgrade() {
    if (FloorsStay())
        return;
    FloorNode& floor = NewFloor(_lowestPosition);
    // The floor takes no drop while it grows. Once it is in the list, OnUnlock enables it with the
    // others, whereas OnLockFloor leaves it disabled as long as it is empty.
    floor.SetEnabled(false);
    floor.Self().SetScale(0);
    Tween::Scale(floor.Self(), 1, kChangeSeconds).OnComplete([this, &floor] {
        // It joins at the front only when fully grown, and Settle then lifts all the others above
        // it.
        floorNodes.emplace(floorNodes.begin(), &floor);
        Settle();
    });
}

// The goals are places, not offsets, so that a change begun before the last has ended adds up.
void Castle::Settle() {
    for (int index = 0; index < Count(floorNodes); ++index)
        Tween::MoveAnchoredY(floorNodes[index]->Self(), FloorY(index), kChangeSeconds);
    Tween::Size(_inside->Self(), {_inside->Self().Size().x, BodyHeight()}, kChangeSeconds);
}

} // namespace vex
