#include "game/common/FlyTextDamage.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <limits>

namespace vex {

namespace {

/// Below this opacity a fading number may be covered.
constexpr float kPlainAlpha = 0.3f;

/// A move that is not allowed.
constexpr float kBarred = std::numeric_limits<float>::infinity();

float Open(bool allowed, float distance) {
    return allowed ? distance : kBarred;
}

/// The shortest move that brings `drawn` below the room's top and between its sides.
Vec2 Into(const Rect& drawn, const Rect& room) {
    return {std::max(0.0f, room.min.x - drawn.min.x) + std::min(0.0f, room.max.x - drawn.max.x),
            std::min(0.0f, room.max.y - drawn.max.y)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

VEX_COMPONENT(FlyTextDamage);

void FlyTextDamage::Describe(Fields& fields) {
    fields("textFly", _textFly);
    fields("labelText", _labelText);
    fields("textFlyPosY", _textFlyPosY);
    fields("flyDuration", _flyDuration);
    fields("fadeDuration", _fadeDuration);
    fields("showText", _showText);
    fields("gap", _gap);
}

void FlyTextDamage::Init(Color color, std::string text) {
    if (!_showText) {
        Self().Destroy();
        return;
    }
    _labelText->text = std::move(text);
    _labelText->SetColor(color);
    _flying.emplace_back(this);
    Sequence(this)
        .Append(Tween::MoveLocalY(_textFly, _textFlyPosY, _flyDuration))
        .Join(Tween::Scale(_textFly, 1.3f * glm::abs(Self().Scale()), _flyDuration))
        .Insert(0, Tween::Fade(_labelText, 0, _fadeDuration).SetEase(Ease::InQuad))
        .OnComplete([this] { Self().Destroy(); });
}

Rect FlyTextDamage::DrawnRect() const {
    const Node& label = _labelText->Self();
    const Rect letters = _labelText->Layout().bounds;
    const Vec2 corner = label.LocalRect().min;
    return label.ToWorld().Bounds({corner + letters.min, corner + letters.max});
}

bool FlyTextDamage::IsPlain() const {
    return _labelText->GetColor().a >= kPlainAlpha;
}

void FlyTextDamage::OnDestroyed() {
    std::erase_if(_flying, [this](const Handle<FlyTextDamage>& number) {
        return !number || number.Get() == this;
    });
}

void FlyTextDamage::OnLateUpdate() {
    // One arrangement a frame, made by the oldest number.
    if (!_flying.empty() && _flying.front().Get() == this)
        KeepApart();
}

void FlyTextDamage::KeepApart() {
    std::erase_if(_flying, [](const Handle<FlyTextDamage>& number) { return !number; });
    const Rect room = Room();
    std::vector<Rect> placed;
    for (FlyTextDamage* number : _flying) {
        // Even a faint number would clutter the HUD, and one past the edge is lost.
        number->Shift(Into(number->DrawnRect(), room));
        if (!number->IsPlain())
            continue;
        // Each move may land on another that was passed over, so look again until none is hit. A
        // number that turns back may meet each other twice.
        Vec2 way{};
        for (std::size_t tries = 0; tries <= 2 * placed.size(); ++tries) {
            const Rect drawn = number->DrawnRect();
            const auto hit = std::ranges::find_if(
                placed, [&drawn](const Rect& other) { return Overlap(drawn, other); });
            if (hit == placed.end())
                break;
            number->MoveOff(*hit, room, way);
        }
        placed.push_back(number->DrawnRect());
    }
}

Rect FlyTextDamage::Room() {
    Rect room = Camera::View();
    if (!_ceiling || !_ceiling->IsActive())
        _ceiling = World::FindTagged("NumberCeiling");
    if (_ceiling)
        room.max.y = std::min(room.max.y, _ceiling->Position().y);
    return room;
}

void FlyTextDamage::Shift(Vec2 by) {
    Node& label = _labelText->Self();
    const Node* parent = label.Parent();
    const Vec2 local = parent ? parent->ToWorld().Inverse().Direction(by) : by;
    label.SetLocalPosition(label.LocalPosition() + local);
}

void FlyTextDamage::MoveOff(const Rect& other, const Rect& room, Vec2& way) {
    // The shortest way out that stays in the room: up, or to whichever side is nearer. Numbers
    // rise, so down only when there is no room above. A number does not turn back, so that each
    // other that it clears stays cleared.
    const Rect drawn = DrawnRect();
    const float up = other.max.y - drawn.min.y + _gap;
    const float left = drawn.max.x - other.min.x + _gap;
    const float right = other.max.x - drawn.min.x + _gap;
    const float rise = Open(way.y >= 0 && drawn.max.y + up <= room.max.y, up);
    const float toLeft = Open(way.x <= 0 && drawn.min.x - left >= room.min.x, left);
    const float toRight = Open(way.x >= 0 && drawn.max.x + right <= room.max.x, right);
    float fall = Open(way.y <= 0 && rise == kBarred, drawn.max.y - other.min.y + _gap);
    // Cornered, it may turn back after all: the number of tries still ends it.
    if (std::min({rise, fall, toLeft, toRight}) == kBarred)
        fall = drawn.max.y - other.min.y + _gap;
    const Vec2 by = std::min(rise, fall) <= std::min(toLeft, toRight)
                        ? Vec2{0, rise <= fall ? rise : -fall}
                    : toLeft < toRight ? Vec2{-toLeft, 0}
                                       : Vec2{toRight, 0};
    Shift(by);
    way = {by.x == 0 ? way.x : glm::sign(by.x), by.y == 0 ? way.y : glm::sign(by.y)};
}

} // namespace vex
