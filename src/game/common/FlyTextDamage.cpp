#include "game/common/FlyTextDamage.h"

#include "engine/animation/Tween.h"
#include "engine/render/Label.h"

namespace vex {

VEX_COMPONENT(FlyTextDamage);

void FlyTextDamage::Describe(Fields& fields) {
    fields("textFly", _textFly);
    fields("labelText", _labelText);
    fields("textFlyPosY", _textFlyPosY);
    fields("flyDuration", _flyDuration);
    fields("fadeDuration", _fadeDuration);
    fields("showText", _showText);
}

void FlyTextDamage::Init(Color color, std::string text) {
    if (!_showText) {
        Self().Destroy();
        return;
    }
    _labelText->text = std::move(text);
    _labelText->SetColor(color);
    Sequence(this)
        .Append(Tween::MoveLocalY(_textFly, _textFlyPosY, _flyDuration))
        .Join(Tween::Scale(_textFly, 1.3f * glm::abs(Self().Scale()), _flyDuration))
        .Insert(0, Tween::Fade(_labelText, 0, _fadeDuration).SetEase(Ease::InQuad))
        .OnComplete([this] { Self().Destroy(); });
}

} // namespace vex
