// The commands that act as a player's finger and keyboard.

#include "drive/Commands.h"
#include "drive/Failure.h"
#include "drive/Target.h"
#include "engine/core/Text.h"
#include "engine/ui/Input.h"

#include <fmt/core.h>

namespace vex {
namespace {

/// Frames after each step of a gesture: one delivers it, and one lets what it made start.
constexpr int kSettleFrames = 2;
// A glide sends one move in each of these frames, so the game sees a path and not a jump.
constexpr int kMoveFrames = 12;

void RequireAwake(Driver& driver) {
    if (driver.Game().IsInBackground())
        Fail("the game is in the background");
}

// Returns where the finger is, and fails when the game is in the background or no press is under
// way. The steps that need a held finger get their position here.
Vec2 HeldFinger(Driver& driver) {
    RequireAwake(driver);
    if (!driver.finger)
        Fail("nothing is pressed");
    return *driver.finger;
}

// Pixels are rounded for the answer, so 12.6 and 40.2 read "13,40"; the finger itself keeps its
// fractions.
void Answer(Call& call, const char* name, Vec2 pixel) {
    call.answer.Set(name, fmt::format("{:.0f},{:.0f}", pixel.x, pixel.y));
}

void Press(Call& call) {
    RequireAwake(call.driver);
    if (call.driver.finger)
        Fail("the finger is still down");
    // When Require fails, the assignment never happens and the finger stays up, so a later press
    // can still be made.
    call.driver.finger = Target::Require(call.arguments[0]);
    Answer(call, "pressed", *call.driver.finger);
    Input::Press(*call.driver.finger);
    call.driver.RunFrames(kSettleFrames);
}

void Glide(Driver& driver, Vec2 to) {
    // The start is copied because the loop overwrites the driver's finger; mixing from the moving
    // place would bend the steps.
    const Vec2 from = HeldFinger(driver);
    // Counting starts at 1 because the finger is already at the start. Frame 6 of 12 is halfway,
    // and frame 12 mixes at exactly 1, which lands on the target.
    for (int frame = 1; frame <= kMoveFrames; ++frame) {
        driver.finger = glm::mix(from, to, static_cast<float>(frame) / kMoveFrames);
        Input::Move(*driver.finger);
        driver.RunFrames(1);
    }
}

void Move(Call& call) {
    // Called for its checks alone, so that a missing press is reported before the target is looked
    // up.
    HeldFinger(call.driver);
    Glide(call.driver, Target::Destination(call.arguments[0]));
}

void Release(Call& call) {
    Input::Release(HeldFinger(call.driver));
    Answer(call, "released", *call.driver.finger);
    call.driver.finger.reset();
    call.driver.RunFrames(kSettleFrames);
}

void Tap(Call& call) {
    Press(call);
    Release(call);
}

void Drag(Call& call) {
    RequireAwake(call.driver);
    // The destination is found before the press, since the press may change the scene. It also
    // means that a wrong destination fails while the finger is still up.
    const Vec2 to = Target::Destination(call.arguments[1]);
    Press(call);
    Glide(call.driver, to);
    Release(call);
}

void Wheel(Call& call) {
    RequireAwake(call.driver);
    Input::Wheel(Target::Destination(call.arguments[0]), {0, ValueOf(call.arguments[1]).AsFloat()});
    call.driver.RunFrames(kSettleFrames);
}

void Type(Call& call) {
    RequireAwake(call.driver);
    Input::Text(Join(call.arguments, " "));
    call.driver.RunFrames(kSettleFrames);
}

void Key(Call& call) {
    RequireAwake(call.driver);
    for (const bool down : {true, false}) {
        // Tested before each half: if the frame after the key went down closed the game, no key-up
        // is sent to it.
        if (call.driver.HasClosed())
            return;
        Input::Key(ToLower(call.arguments[0]), down);
        call.driver.RunFrames(1);
    }
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"tap TARGET", Tap},
    {"drag TARGET TARGET", Drag},
    {"press TARGET", Press},
    {"move TARGET", Move},
    {"release", Release},
    {"wheel TARGET NOTCHES", Wheel},
    {"type TEXT...", Type},
    {"key NAME", Key},
});

} // namespace
} // namespace vex
