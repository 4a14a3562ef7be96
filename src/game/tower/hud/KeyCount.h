#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vex {

class Image;

/// The bar of three keys. It starts at the player's own, but only shows: a win is what pays keys.
class KeyCount : public Component {
public:
    static constexpr int kKeys = 3;

    void Describe(Fields& fields) override;

    int Value() const { return _value; }
    void AddKey() { SetValue(_value + 1); }
    void UseKey() { SetValue(_value - 1); }
    void Refill() { SetValue(kKeys); }
    /// Shows the bar with its animation.
    void Show();
    void Hide() { _layout->SetActive(false); }
    /// In the world: the first empty place, or the last when the bar is full.
    Vec2 GetNextKeyPosition() const;

private:
    void OnCreated() override;
    void SetValue(int value);

    Sprite _imgKeyOn;
    Sprite _imgKeyOff;
    Handle<Node> _layout;
    std::array<Handle<Image>, kKeys> _imgKeys;
    int _value = 0;
};

} // namespace vex
