#pragma once

#include "engine/render/Visual.h"

namespace vex {

/// Sizes, scales and places its node so that it covers the main camera's view. That holds before
/// any hook of its scene runs, after each frame, and whenever the game is drawn or touched.
class Canvas : public Visual {
public:
    /// The area that is always wholly visible; the canvas grows beyond it to fill the screen.
    Vec2 reference{1920, 1080};
    /// Keeps the reference's height, whatever width that leaves.
    bool matchHeight = false;
    /// When false, it stays where it stands in the world, so that the camera can pan over it.
    bool follow = true;

    void Describe(Fields& fields) override;
    void Validate() override;

    /// How many pixels of the window a unit of the canvas takes.
    float UnitPixels() const;
    /// Whether the window is narrower than the reference, so that the canvas follows its width and
    /// whatever it holds is drawn smaller than it was made.
    bool FollowsWidth() const;

    /// Catches up with the camera and the screen now.
    static void FitAll();

protected:
    void OnCreated() override;

private:
    void OnLateUpdate() override { Fit(); }
    void Influence(DrawScope& scope) const override { scope.shaken = false; }
    void Enlist();
    void Fit();

    bool _arrived = false;
    /// The height that it covers, in world units.
    float _worldHeight = 0;
};

} // namespace vex
