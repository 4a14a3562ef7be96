#pragma once

#include "engine/scene/Node.h"

#include <gmock/gmock.h>

namespace vex {

/// A test in an empty world, with every run value at its first value, a fixed seed and the wall
/// clock at noon on 12 March 2030.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Runs frames of a sixtieth of a second.
    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    /// Instantiates a node written as JSON at the top of the scene.
    static Node& Spawn(std::string_view json);
};

/// Expects that errors were logged, each holding one of these texts and each text in one of them.
/// Any error that no test takes this way fails the test.
void ExpectErrors(std::initializer_list<std::string_view> texts);

/// What `step` writes to the log, notes and warnings too.
std::string LogOf(const std::function<void()>& step);

/// Matches a `Vec2` within a thousandth.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

} // namespace vex
