#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/PointerHandler.h"
#include "game/config/tower/CastleConfig.h"

namespace vex {

class BluePlayer;
class Castle;
class KeySpecial;
class Rig;
class Slot;
class Target;

/// What a floor may hold besides its occupants.
struct MapObjectData {
    Template keySpecial;

    void Describe(Fields& fields) { fields("keySpecial", keySpecial); }
};

/// One floor of a castle. It takes the dropped hero while it is enabled.
///
/// Slot 0 is only for the hero to stand in; slots 1 to 3 hold the occupants, the front one first.
class FloorNode : public Component, public DropHandler, public HoverHandler {
public:
    static constexpr int nSlots = FloorConfig::nSlots + 1;

    /// The type of the key that opens it.
    std::string lockType;
    bool isLock = false;
    /// What clearing it pays, if anything.
    Handle<KeySpecial> keySpecial;

    void Describe(Fields& fields) override;

    void OnBuild(const FloorConfig& config);
    void Unlock();
    Castle* GetCastle() const;
    float Height() const { return Self().Size().y; }

    Slot& GetSlot(int index) const { return *_slots.at(index); }
    /// -1 for a slot of another floor.
    int GetSlotIndex(const Slot& slot) const;
    void SetSlotState(int index, SlotType state);
    /// The slot of the front occupant, or `nSlots` when there is none.
    int FirstEnemyPosition() const;
    bool IsClear() const { return FirstEnemyPosition() == nSlots; }
    Slot& SlotPlayerCanMoveTo() const { return GetSlot(FirstEnemyPosition() - 1); }
    /// Those in the slots that are not empty, which includes the fallen that the hero stood over.
    std::vector<Target*> GetSlotEnemis() const;
    void ShowEnemis(bool active);

    /// Tells the hero that it stands here, and whom it faces: nobody when it is to sweep.
    void SetSlotForPlayer(BluePlayer& player, bool sweep);
    /// Empties the floor at once, and has its objects act on the hero one by one.
    void Clear(BluePlayer& player);
    /// The hero has left: a clear floor collapses, and the hero's own castle may grow by it.
    void OnLeft(const BluePlayer& player);

    /// The outline that invites a drop; only an enabled floor shows it.
    void ShowStroke();
    void HideStroke();

private:
    void OnDisabled() override { HideStroke(); }
    void OnDrop(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void SetLock(const std::string& lock);
    static Routine ActInTurn(std::vector<Handle<Target>> occupants, Handle<BluePlayer> player);

    std::array<Handle<Slot>, nSlots> _slots;
    Handle<Node> _stroke;
    Handle<Node> _strokeHover;
    Handle<Rig> _lock;
    Handle<Node> _slotKeySpecial;
    MapObjectData _mapObjectData;
};

} // namespace vex
