#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : vex::Log::TakeErrors())
            ADD_FAILURE() << "unexpected error in the log: " << error;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    vex::Log::SetConsoleLevel(vex::Log::Level::Error);
    return RUN_ALL_TESTS();
}
