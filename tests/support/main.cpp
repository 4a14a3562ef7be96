/*
 * Runs the tests with two listeners added: one turns errors left in the log into failures, the
 * other prints the seed of a shuffled run.
 */
#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // End events reach the listeners in reverse order, so these failures are recorded before
        // the default printer reports the test.
        for (const std::string& error : vex::Log::TakeErrors())
            ADD_FAILURE() << "unexpected error in the log: " << error;
    }
};

/// Each run shuffles the tests anew: the seed replays an order that failed.
class ShowTheSeed : public testing::EmptyTestEventListener {
    void OnTestIterationStart(const testing::UnitTest& tests, int) override {
        if (GTEST_FLAG_GET(shuffle))
            std::printf("Shuffled: --gtest_shuffle --gtest_random_seed=%d\n", tests.random_seed());
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list owns and deletes what is appended.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    testing::UnitTest::GetInstance()->listeners().Append(new ShowTheSeed);
    vex::Log::SetConsoleLevel(vex::Log::Level::Error);
    return RUN_ALL_TESTS();
}
