/*
 * Gives each test the same starting point and steps the engine by hand, so that time passes only
 * when a test runs frames. The constructor restores run values, random seed and wall clock, and
 * the destructor resets the engine before it closes the profile. The free functions check or
 * capture what was logged.
 */
#include "support/EngineTest.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunValue.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/storage/Profile.h"

#include <cmath>

namespace vex {

EngineTest::EngineTest() {
    constexpr std::int64_t noon = 1'899'547'200;
    RunValues::Restore();
    Random::Seed(1);
    // The clock is set in microseconds, the constant is in seconds.
    WallClock::Set(noon * 1'000'000);
}

EngineTest::~EngineTest() {
    Engine::Reset();
    Profile::Close();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Engine::Step();
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded, as the division may land just below a whole number: 2.1 seconds must give 126
    // frames, not 125.
    RunFrames(static_cast<int>(std::lround(seconds / Engine::kFrameSeconds)));
}

Node& EngineTest::Spawn(std::string_view json) {
    return Template::FromJson(Json::Parse(json), "test").Instantiate();
}

void ExpectErrors(std::initializer_list<std::string_view> texts) {
    const std::vector<std::string> errors = Log::TakeErrors();
    std::vector<testing::Matcher<std::string>> expected;
    for (const std::string_view text : texts) {
        expected.push_back(testing::HasSubstr(std::string(text)));
        EXPECT_THAT(errors, testing::Contains(expected.back()));
    }
    // The loop finds texts without an error, this finds errors without a text. With an empty list
    // nothing can match, so any error at all fails.
    EXPECT_THAT(errors, testing::Each(testing::AnyOfArray(expected)));
}

std::string LogOf(const std::function<void()>& step) {
    Log::SetConsoleLevel(Log::Level::Info);
    testing::internal::CaptureStderr();
    step();
    Log::SetConsoleLevel(Log::Level::Error);
    return testing::internal::GetCapturedStderr();
}

} // namespace vex
