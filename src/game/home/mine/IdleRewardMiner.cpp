/*
 * Moves one miner through an endless round of walking, standing and throwing. The routine keeps
 * pace with the tweens by waiting out their computed lengths, so a change to one duration must be
 * matched in the other.
 */
#include "game/home/mine/IdleRewardMiner.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"

namespace vex {

namespace {

constexpr float kTurnSeconds = 0.1f;
constexpr float kThrowSeconds = 0.5f;
/// In world units.
constexpr float kThrowHeight = 1;

} // namespace

VEX_COMPONENT(IdleRewardMiner);

void IdleRewardMiner::Describe(Fields& fields) {
    fields("skeleton", _skeleton);
    fields("coin", _coin);
    fields("moveSpeed", _moveSpeed);
}

void IdleRewardMiner::Init(Vec2 destinationPos, Vec2 itemPos) {
    _startPos = Self().LocalPosition();
    _destinationPos = destinationPos;
    _itemPos = itemPos;
}

Routine IdleRewardMiner::IMove() {
    for (;;) {
        co_await Seconds(kTurnSeconds);
        _skeleton->Play("go_back", true);
        co_await WalkTo(_destinationPos);
        co_await WalkTo(_startPos);
        _skeleton->Play("idle_2", true);
        co_await Seconds(kThrowSeconds);
        DropCoin();
        co_await Seconds(kThrowSeconds);
    }
}

Routine IdleRewardMiner::WalkTo(Vec2 goal) {
    const Vec2 from = Self().LocalPosition();
    // A distance of 30 at speed 10 takes 3 seconds. The speed is a divisor and must be above zero.
    const float seconds = glm::distance(from, goal) / _moveSpeed;
    Self().SetScale({goal.x < from.x ? -1 : 1, 1});
    Tween::MoveLocal(Self(), goal, seconds).SetEase(Ease::Linear);
    co_await Seconds(seconds + kTurnSeconds);
}

void IdleRewardMiner::DropCoin() {
    Node& coin = _coin.Instantiate(*Self().Parent());
    // The template's own position serves as the offset of the hand from the miner's start.
    const Vec2 hand = coin.LocalPosition() + _startPos;
    // `Jump` gets a world position, so the coin is put on the goal for a moment to read it there,
    // and then moved back to the hand.
    coin.SetLocalPosition(_itemPos);
    const Vec2 goal = coin.Position();
    coin.SetLocalPosition(hand);
    Tween::Jump(coin, goal, kThrowHeight, 1, kThrowSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([&coin] { coin.Destroy(); });
}

} // namespace vex
