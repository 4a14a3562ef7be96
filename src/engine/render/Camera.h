#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// Shows the world around its node. The newest running camera is the main one. Rotation and
/// scale of the node are ignored.
class Camera : public Component {
public:
    static constexpr float kDefaultSize = 6;
    static constexpr Color kDefaultBackground{0.169f, 0.114f, 0.227f, 1};

    /// Half the height of the view, in world units.
    float size = kDefaultSize;
    /// A screen narrower than this shows more above and below, in place of less at the sides.
    float minAspect = 0;
    Color background = kDefaultBackground;
    /// The gain of a steady noise that moves the world but no canvas; 0 is still.
    float shake = 0;

    void Describe(Fields& fields) override;
    void Validate() override;

    /// A scene without a camera gets a default one at the origin.
    static Camera& Main();
    /// The part of the world that fills the screen, shake aside.
    static Rect View();
    static Color Background();
    /// How far the shake moves the world now, in world units.
    static Vec2 ShakeOffset();

    /// Screen points are pixels from the top left, y down. The shake plays no part.
    static Affine ToScreen();
    static Vec2 WorldToScreen(Vec2 point) { return ToScreen().Point(point); }
    static Vec2 ScreenToWorld(Vec2 pixel) { return ToScreen().Inverse().Point(pixel); }

protected:
    void OnCreated() override;

private:
    static Camera* Find();
    void Enlist();

    bool _arrived = false;
};

} // namespace vex
