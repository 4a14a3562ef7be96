/*
 * Shows rising numbers and keeps the readable ones from covering each other. Init fills the label,
 * adds the number to the shared _flying list and starts the tweens, whose end destroys it. In the
 * late update the front entry of _flying runs KeepApart for the whole list, which measures numbers
 * with DrawnRect and shifts them with MoveOff.
 */
#include "game/common/FlyTextDamage.h"

#include "engine/animation/Tween.h"
#include "engine/render/Label.h"

namespace vex {

namespace {

/// Below this opacity a fading number may be covered.
constexpr float kPlainAlpha = 0.3f;

// The comparisons are strict, so rectangles that only share an edge do not overlap.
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
    // glm::abs keeps the target scale positive where this node's own is negative: -2 on an axis
    // gives 2.6.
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
    // InQuad makes the opacity 1 - t² for an opaque colour and a fade of 1 s, so a number keeps
    // its room for about 0.84 s.
    return _labelText->GetColor().a >= kPlainAlpha;
}

void FlyTextDamage::OnDestroyed() {
    // An empty handle left at the front would match no number in OnLateUpdate, and KeepApart would
    // stop running.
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
    std::vector<Rect> placed;
    for (FlyTextDamage* number : _flying) {
        // A faded number is neither moved nor added to `placed`, so later ones may cover it.
        if (!number->IsPlain())
            continue;
        // Each move may land on another that was passed over, so look again until none is hit.
        for (std::size_t tries = 0; tries <= placed.size(); ++tries) {
            const Rect drawn = number->DrawnRect();
            const auto hit = std::ranges::find_if(
                placed, [&drawn](const Rect& other) { return Overlap(drawn, other); });
            if (hit == placed.end())
                break;
            number->MoveOff(*hit);
        }
        // Measured again, because MoveOff may have shifted the label since the last look.
        placed.push_back(number->DrawnRect());
    }
}

void FlyTextDamage::MoveOff(const Rect& other) {
    // The shortest way out: up, or to whichever side is nearer. Numbers rise, so never down.
    const Rect drawn = DrawnRect();
    // Example with a gap of 0.05: this number spans x 0 to 2 and y 0 to 1, the other x 1.8 to 3.8
    // and y -0.5 to 0.5. Then up is 0.55, left 0.25 and right 3.85, so it moves 0.25 to the left.
    // A tie with a side goes up.
    const float up = other.max.y - drawn.min.y + _gap;
    const float left = drawn.max.x - other.min.x + _gap;
    const float right = other.max.x - drawn.min.x + _gap;
    const Vec2 by = up <= std::min(left, right) ? Vec2{0, up}
                    : left < right              ? Vec2{-left, 0}
                                                : Vec2{right, 0};
    Node& label = _labelText->Self();
    const Node* parent = label.Parent();
    // `by` is in world units but the label is placed in its parent's space. Under a parent scaled
    // by 2, a shift of 0.5 becomes 0.25.
    const Vec2 local = parent ? parent->ToWorld().Inverse().Direction(by) : by;
    label.SetLocalPosition(label.LocalPosition() + local);
}

} // namespace vex
