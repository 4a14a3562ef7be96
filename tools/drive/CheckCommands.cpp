// The commands that look at the game and check it.

#include "drive/Commands.h"
#include "drive/Conditions.h"
#include "drive/Failure.h"
#include "drive/Look.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Text.h"

namespace vex {
namespace {

constexpr double kPatienceSeconds = 30;

std::string Complaint(const Words& condition, double seconds, const Verdict& verdict) {
    return fmt::format("expected {}{}{}", Join(condition, " "),
                       seconds > 0 ? fmt::format(" within {} s", seconds) : "",
                       verdict.found.empty() ? "" : ", found " + verdict.found);
}

// Judges before any frame runs and then after each one, so 0 seconds judges just once, as expect
// needs. The limit is counted in game frames, not in real time.
void Await(Driver& driver, const Words& condition, double seconds) {
    Verdict verdict = Judge(driver, condition);
    const std::int64_t frames = std::llround(seconds / Engine::kFrameSeconds);
    for (std::int64_t frame = 0; !verdict.holds && frame < frames; ++frame) {
        driver.RunFrames(1);
        verdict = Judge(driver, condition);
    }
    if (!verdict.holds)
        Fail("{}", Complaint(condition, seconds, verdict));
}

// Unlike Await it does not throw: the failure is flagged, and a script goes on to its next line.
void Check(Call& call) {
    const Verdict verdict = Judge(call.driver, call.arguments);
    call.answer.Set("holds", verdict.holds);
    if (!verdict.holds) {
        call.answer.Set("found", verdict.found);
        call.driver.Flag(Complaint(call.arguments, 0, verdict));
    }
}

void Until(Call& call) {
    Words& condition = call.arguments;
    double seconds = kPatienceSeconds;
    // In "popup Shop 5" the 5 is spare and becomes the limit. In "event Win 3" the 3 is taken as
    // seconds too, since a count is optional; "event Win 3 10" waits up to 10 s for exactly three
    // events.
    if (EndsWithSpareNumber(condition)) {
        seconds = SecondsOf(condition.back());
        condition.pop_back();
    }
    Await(call.driver, condition, seconds);
}

void LookAround(Call& call) {
    // Starts the game if need be and fails if it has closed, so that there is a screen to
    // describe.
    call.driver.Game();
    Look::Describe(call.answer);
    if (call.arguments == Words{"closely"})
        Look::DescribeSights(call.answer);
    else if (!call.arguments.empty())
        Fail("usage: look [closely]");
}

void Forget(Call& call) {
    call.driver.events.Forget();
    Audio::ClearRecord();
}

// The constant exists for its initialiser, which fills the command table. RunCommand checks the
// number of words against the usage first, so expect-error can read its argument by index.
[[maybe_unused]] const bool kAdded = AddCommands({
    {"look [closely]", LookAround},
    {"expect CONDITION...", [](Call& call) { Await(call.driver, call.arguments, 0); }},
    {"until CONDITION... [SECONDS]", Until},
    {"check CONDITION...", Check},
    {"expect-error TEXT", [](Call& call) { call.driver.errors.Expect(call.arguments[0]); }},
    {"forget", Forget},
});

} // namespace
} // namespace vex
