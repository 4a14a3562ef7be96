#pragma once

#include "engine/core/RunValue.h"
#include "engine/scene/Component.h"

namespace vex {

class HandGuide;
class SlotUnit;
class UnitGroup;
struct UnitGroupInfo;

/// The board of the home screen: shows `MainModel::campData` on its 15 slots, applies finished
/// drags to it, lights up the troops that have a partner, and runs the merge hint.
class Camp : public Component {
public:
    // What the slots and the barrack share of the running gesture. A new board resets all of it.

    /// The slot whose troop is being dragged, and the last one that it entered; -1 for none.
    static inline int& s_slotIndexSelected = RunValue(-1);
    static inline int& s_slotIndexPointerOn = RunValue(-1);
    static inline Handle<UnitGroup>& s_unitOnDrag = RunValue();
    static inline bool& m_isHoverInBarrack = RunValue(false);
    /// The barrack troop that waits for a slot, if any, and its place in the barrack.
    static inline const UnitGroupInfo*& s_unitGroupDeployed = RunValue(nullptr);
    static inline int& s_unitGroupDeployedIndex = RunValue(-1);

    void Describe(Fields& fields) override;
    void Validate() override;

    /// The slots of the scene's board, by index.
    static const std::vector<Handle<SlotUnit>>& GetSlots() { return s_slotUnits; }
    static SlotUnit& GetSlot(int slotIndex);
    static Node& GetSlotTransform(int slotIndex);

    static bool IsDeploy() { return s_unitGroupDeployed != nullptr; }
    /// Begins the drag of that slot's troop.
    static void OnDragUnit(int slotIndex, UnitGroup& unit);
    static void OnEnterSlot(int index) { s_slotIndexPointerOn = index; }
    /// Ends a drag, and saves.
    static void OnDropUnit();
    /// Counts a finger on a slot or a card. A second one is refused, and switches the slots off.
    static bool AdmitFinger();
    /// Any lift ends the count. Returns whether a finger was down.
    static bool ReleaseFingers();

private:
    void OnCreated() override;
    void OnStarted() override;

    void DefineSlotUnits();
    void UpdateCamp(int index);
    void OnEnterDeployMode(const UnitGroupInfo* troop, int index);
    void OnExitDeployMode();

    void MoveUnitTo(int desIndex);
    void MergeUnits(SlotUnit& src, SlotUnit& des);
    void SwapUnits(SlotUnit& src, SlotUnit& des);

    void FindIdenticalUnits();
    void FindIdenticalUnitsOf(const UnitGroupInfo* troop);
    void HighLightUnitInCamp(int index, bool active);
    void HightlightOnlyUnitInCamp(const UnitGroupInfo* troop);

    void FindIdenticalUnitsToGuide();
    void OnPlayTutorialMerge(const std::vector<int>& validIndexes);
    void OnExitTutorialMerge();
    void HandGuideMoveTutorial();
    void HandGuideStop();

    static inline std::vector<Handle<SlotUnit>>& s_slotUnits = RunValue();
    static inline int& s_nFingersOn = RunValue(0);

    /// Holds the slots, off centre until the camp has grown.
    Handle<Node> _matrix;
    Handle<HandGuide> _handGuide;
};

} // namespace vex
