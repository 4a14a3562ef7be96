/*
 * Manages one floor's slots, its lock and the drop of the hero onto it. The slot types drive
 * everything: the first Minion slot tells whom the hero faces, where he may stand and whether the
 * floor is clear. A drop goes through OnDrop, which asks the hero, picks a seat and starts the
 * move. Clear later empties the slots and lets the occupants act in turn, and OnLeft hands a
 * cleared floor to its castle to collapse.
 */
#include "game/tower/board/FloorNode.h"

#include "engine/animation/Rig.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/KeySpecial.h"
#include "game/tower/board/Slot.h"
#include "game/tower/hero/BluePlayer.h"
#include "game/tower/occupants/ObjectKeyTH.h"

namespace vex {
namespace {

constexpr float kSweepInterval = 0.1f;

bool IsHeroCarried() {
    return THGamePlayScene::s_player && THGamePlayScene::s_player->IsBeganDrag();
}

} // namespace

VEX_COMPONENT(FloorNode);

void FloorNode::Describe(Fields& fields) {
    fields("slots", _slots);
    fields("stroke", _stroke);
    fields("strokeHover", _strokeHover);
    fields("lock", _lock);
    fields("slotKeySpecial", _slotKeySpecial);
    fields("mapObjectData", _mapObjectData);
}

void FloorNode::OnBuild(const FloorConfig& config) {
    // Slot 0 is left out for the hero, so config.slots[0] fills slot 1.
    for (int index = 1; index < nSlots; ++index)
        GetSlot(index).OnBuild(config.slots.at(index - 1));
    if (!config.locked.empty())
        SetLock(config.locked);
    if (config.specialKey)
        keySpecial = &_mapObjectData.keySpecial.Instantiate<KeySpecial>(*_slotKeySpecial);
}

void FloorNode::SetLock(const std::string& lock) {
    lockType = lock;
    isLock = true;
    SetEnabled(false);
    // A lock without a skin of that colour keeps the one it has.
    if (const std::string color = ObjectKeyTH::ColorOf(lock); _lock->Data().HasSkin(color))
        _lock->SetSkin(color);
    _lock->SetActive(true);
}

void FloorNode::Unlock() {
    _lock->Play("open");
    isLock = false;
    SetEnabled(true);
    // A floor that was locked when the drag began shows no outline yet. It is enabled first, as
    // ShowStroke outlines only enabled floors.
    if (IsHeroCarried())
        ShowStroke();
}

Castle* FloorNode::GetCastle() const {
    return Self().GetInParents<Castle>();
}

int FloorNode::GetSlotIndex(const Slot& slot) const {
    for (int index = 0; index < nSlots; ++index)
        if (&GetSlot(index) == &slot)
            return index;
    return -1;
}

void FloorNode::SetSlotState(int index, SlotType state) {
    GetSlot(index).type = state;
}

int FloorNode::FirstEnemyPosition() const {
    int index = 0;
    // Empty and PlayerOn slots are both passed over, so the hero's own presence never makes a
    // floor count as occupied.
    while (index < nSlots && GetSlot(index).type != SlotType::Minion)
        ++index;
    return index;
}

std::vector<Target*> FloorNode::GetSlotEnemis() const {
    std::vector<Target*> occupants;
    for (const Slot* slot : _slots)
        if (slot->type != SlotType::Empty && slot->target)
            occupants.push_back(slot->target);
    return occupants;
}

void FloorNode::ShowEnemis(bool active) {
    for (const Target* occupant : GetSlotEnemis())
        occupant->SetActive(active);
}

void FloorNode::SetSlotForPlayer(BluePlayer& player, bool sweep) {
    // Without a sweep the floor must not be clear: the position would be nSlots, and at() throws
    // for it.
    player.SetSlot(sweep ? nullptr : GetSlot(FirstEnemyPosition()).target.Get(), this, GetCastle());
}

void FloorNode::Clear(BluePlayer& player) {
    std::vector<Handle<Target>> occupants;
    // The slots are emptied before anyone acts, so IsClear holds as soon as this returns, while
    // the routine works on its own list of occupants.
    for (int index = FirstEnemyPosition(); index < nSlots; ++index) {
        if (GetSlot(index).type == SlotType::Minion)
            occupants.push_back(GetSlot(index).target);
        SetSlotState(index, SlotType::Empty);
    }
    StartRoutine(ActInTurn(std::move(occupants), &player));
}

// The parameters are taken by value because the coroutine goes on after Clear has returned, when
// references to its locals would dangle.
Routine FloorNode::ActInTurn(std::vector<Handle<Target>> occupants, Handle<BluePlayer> player) {
    for (const Handle<Target>& occupant : occupants) {
        auto* object = dynamic_cast<MapObject*>(occupant.Get());
        // The first occupant that is not a MapObject ends the whole round, as does the hero's
        // death; those behind it do not act.
        if (!object || player->IsDead())
            co_return;
        object->DoAction(*player);
        co_await Seconds(kSweepInterval);
    }
}

void FloorNode::OnLeft(const BluePlayer& player) {
    if (!IsClear())
        return;
    Castle* castle = GetCastle();
    castle->OnCollapse(*this);
    // Leaving a floor of the hero's own castle only shrinks it; a floor cleared elsewhere is made
    // up for by a new one at home.
    if (castle != player.blueCastle)
        player.blueCastle->OnUpgrade();
}

void FloorNode::ShowStroke() {
    _stroke->SetActive(IsEnabled());
}

void FloorNode::HideStroke() {
    _stroke->SetActive(false);
    _strokeHover->SetActive(false);
}

void FloorNode::OnDrop(const PointerEvent&) {
    if (!IsHeroCarried())
        return;
    BluePlayer& player = *THGamePlayScene::s_player;
    const bool accepted = !IsClear() && !player.LockInput();
    // The hero is told of a refusal too, before the early return.
    player.OnDrop(accepted);
    if (!accepted)
        return;
    const bool sweep = BluePlayer::Sweeps();
    // With the front occupant in slot 2 the hero takes slot 1, right before it; a sweep starts
    // from slot 0. The floor is known not to be clear here, so the index is at most nSlots - 2.
    Slot& seat = sweep ? GetSlot(0) : SlotPlayerCanMoveTo();
    SetSlotForPlayer(player, sweep);
    player.MoveTo(seat, MoveType::Blink);
    seat.type = SlotType::PlayerOn;
}

void FloorNode::OnPointerEnter(const PointerEvent&) {
    _strokeHover->SetActive(IsHeroCarried() && !IsClear());
}

void FloorNode::OnPointerExit(const PointerEvent&) {
    _strokeHover->SetActive(false);
}

} // namespace vex
