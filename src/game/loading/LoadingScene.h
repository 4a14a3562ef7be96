#pragma once

#include "engine/scene/Component.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vex {

/// Loads the configuration and the save as it is created, so it comes before every manager of its
/// scene. Two seconds later it opens the first scene. Meanwhile, once its first frame is drawn, it
/// reads the rigs and sounds of the camp and the battles on a thread of their own, and makes up one
/// read rig a frame with a few of the battle's templates, so that no scene change later waits for
/// them.
class LoadingScene : public Component {
public:
    /// The name of the scene that the player's progress leads to.
    static const char* FirstScene();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OpenIrisOverCanvas();
    Routine ReadAhead();
    /// Makes up the rig that the reading thread has handed over, if any, and logs its faults. True
    /// once it has read all.
    bool MakeUpReadRig();
    void Leave();
    static void Finish();

    /// What the reading thread hands to the title's frames.
    struct Read {
        std::mutex mutex;
        /// Raised as a frame takes a rig: a rig's file is large, so only one waits at a time.
        std::condition_variable_any taken;
        std::deque<std::pair<std::string, Json>> rigs;
        std::vector<std::string> faults;
        bool done = false;
    };

    Read _read;
    /// Stopped and joined with the title, before `_read` goes.
    std::jthread _reader;
    Handle<Node> _circleLoading;
    /// Closes over the title, as the first scene's will open.
    Handle<Node> _iris;
};

} // namespace vex
