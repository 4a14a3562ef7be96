#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "game/config/Enums.h"

namespace vex {

class Castle;
class FloorNode;
class PowerLabel;
class RedEnemy;
class Rig;
class Slot;
class Target;
class TrackEntry;
struct PlayerInfo;

/// The tower's hero. The player drags it onto a floor, where it meets the front occupant; its
/// power, which it calls its health, decides what comes of that.
class BluePlayer : public Component, public PressHandler, public DraggingHandler {
public:
    enum class State { Idle, Moving, Attacking, Die };

    /// Where it stands in a slot.
    static constexpr Vec2 kSeat{0, 50};

    /// The castle that it owns: the one that it starts in, then the last one taken.
    Handle<Castle> blueCastle;

    void Describe(Fields& fields) override;

    /// Sets its power and what wins the last castle.
    void SetInfo(const PlayerInfo& info, const std::string& goal);
    int Health() const { return _health; }
    State GetState() const { return _state; }
    bool IsDead() const { return _state == State::Die; }
    /// The castle of the floor that it stands on.
    Castle* CurCasle() const { return _castle; }
    bool InBlueCastle() const { return _castle == blueCastle; }
    /// The castle of the floor that it stood on before, if any.
    Castle* PrevCastle() const;
    /// Its scale in a slot.
    float ScaleBase() const { return _scaleBase; }
    Rig& Figure() const { return *_figure; }
    /// Where arrows strike.
    Node& Chest() const { return *_chest; }

    /// Plays it on the figure, with its sound if it is an attack.
    TrackEntry PlayAnimation(const std::string& name, bool loop = false);
    void Idle();
    /// Takes no more input, and cheers.
    void Win();
    /// Keeps the sword that it has when there is none of that number.
    void ChangeWeapon(int weaponIndex);
    void UpgradePoint(int ratio);
    void UpgradeChooseWeapon(int point);
    /// Has its label count to its power.
    void AnimTextHealth();

    // Being carried: BluePlayerDrag.cpp

    bool LockInput() const;
    bool IsBeganDrag() const { return _isBeganDrag; }
    /// Ends a drag. Without a target it goes back to where it was picked up.
    void OnDrop(bool haveTarget);
    /// Records where it is about to stand, and whom it will meet there.
    void SetSlot(Target* target, FloorNode* floor, Castle* castle);
    void SetPositionInSlot(Slot& slot, MoveType moveType);
    /// Takes its place, leaves its last floor behind and meets its target.
    void MoveTo(Slot& slot, MoveType moveType);

    // Encounters: BluePlayerEncounters.cpp

    /// Whether a drop takes a whole floor at once, as it does in a bonus level.
    static bool Sweeps();
    /// The fight with its target, and the archers' answer.
    Routine Attack();
    /// `type` is "+" or "x". A gain never kills.
    void Heal(int value, std::string_view type);
    /// `type` is "-" or "/". It dies when no power is left.
    void GetDamage(int damage, std::string_view type);
    /// The first floor of its castle that such a key opens; it cheers either way.
    FloorNode* FindFloorLocked(const std::string& keyType);
    /// The encounter is over: it takes the castle, runs on to a last occupant, or waits.
    void OnPassTarget();
    /// Makes the first of the enemy's castles its own. False, with an error, when there is none.
    bool TakeFrontCastle(std::vector<Handle<Castle>>& redCastles);
    void Die();

    // The tap duel: BluePlayerDuel.cpp

    /// Unfreezes the clash that the duel opens with.
    void EnableTapBattle();
    void AttackTapBattle();
    void HitTapBattle();
    void BloodTapBattle();
    /// The ordinary fight follows, and the numbers still decide it.
    void WinTapBattle();
    void DieTapBattle();

    // Moves of the stories: BluePlayerScripted.cpp

    /// Lies on the ground.
    void Fall();
    void StandUp();
    /// Drops out of the picture, as a child of `target`.
    void FallCutScene(Node& target);
    Routine RunTo(float worldX);
    /// A staged fight with its target, which never hurts it.
    Routine AttackCutScene();
    /// Leaps to the top of the last castle, faces the boss girl and wins the level.
    Routine IAutoCutSceneGirl(Callback nextCastle);

private:
    void OnCreated() override;
    void OnAnimComplete(const TrackEntry& entry);
    void OnAnimEvent(const TrackEntry& entry, const std::string& name);
    void HeroEvolution();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    Routine LeaveFloorAndAct();

    void Action();
    Routine PickUpItem();
    void RescueAlly();
    Routine AttackOneShot();
    Routine FaceArchers();
    Routine IBloodEffect();
    /// Empties the target's slot, and takes an enemy off the board.
    void RemoveTarget();
    bool IsAccomplishGoal() const;
    bool IsAutoEnd() const;
    Routine IAutoEndBattle();
    /// Its target, which must be an enemy.
    RedEnemy& Opponent() const;
    void Collapse();
    static void ReportDeath();

    static bool IsDuelDue();
    void ActionTapBattle();
    Routine SlashCutScene(const char* blow);
    Routine KnockDownAndReturn();

    Handle<Rig> _figure;
    Handle<PowerLabel> _textHealth;
    Handle<Node> _chest;
    Handle<Node> _effectWin;
    Handle<Node> _effectBlood;
    Handle<Node> _effectBoost;
    /// What it is lifted into while it is carried.
    Handle<Node> _mainGame;
    std::string _skin = "0";
    /// World units a second.
    float _moveSpeed = 1.75f;
    int _health = 50;

    State _state = State::Idle;
    std::string _goal;
    Handle<Castle> _castle;
    Handle<FloorNode> _floor;
    Handle<FloorNode> _prevFloor;
    Handle<Target> _target;
    float _scaleBase = 0.75f;
    /// While false, the end of an animation leads to no other.
    bool _followsAnimations = true;
    RoutineHandle _blood;

    bool _isLifted = false;
    bool _isBeganDrag = false;
    /// From the pointer to the hero, in the world.
    Vec2 _grip{};
    /// Where a drag that lands nowhere puts it back.
    Handle<Node> _parent;
    Vec2 _anchorPosition{};
};

} // namespace vex
