#pragma once

#include "support/EngineTest.h"

namespace vex {

/// A test with a canvas and a finger. Points are canvas units from the middle of the screen, and
/// each move of the finger runs a frame.
class PointerTest : public EngineTest {
protected:
    /// Instantiates a node written as JSON on the canvas.
    Node& Show(std::string_view json);
    Node& At(std::string_view path) const { return _canvas.At(path); }

    Vec2 Pixel(Vec2 point) const;
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    /// Taps the middle of the node.
    void Tap(std::string_view path);

private:
    Node& _canvas = Spawn(R"({"template": "ui/canvas"})");
};

} // namespace vex
