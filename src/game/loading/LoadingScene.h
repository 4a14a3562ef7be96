#pragma once

#include "engine/animation/RigModel.h"
#include "engine/scene/Component.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vex {

/// Loads the configuration and the save as it is created, so it comes before every manager of its
/// scene. Two seconds later it opens the first scene. Meanwhile, once its first frame is drawn, a
/// thread of its own expands the first scene and the battle's templates, and reads the rigs and
/// sounds of the camp and the battles; each frame adds the rig that it has read, and prepares the
/// first scene once it is expanded, so that no scene change later waits for them. Whatever is left
/// when it goes is read before the next scene.
class LoadingScene : public Component {
public:
    /// The name of the scene that the player's progress leads to.
    static const char* FirstScene();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OpenIrisOverCanvas();
    Routine ReadAhead();
    /// Lists what to read, and starts the reading thread.
    void StartReading();
    /// Adds the rig that the reading thread has handed over, if any, and logs its faults.
    bool MakeUpReadRig();
    /// Whether the thread has expanded the first scene, which can then be prepared at little cost.
    bool SceneRead();
    /// Whether the thread has read all and every rig is added.
    bool ReadAll();
    /// Adds every rig that is left, waiting for the thread to read it and the rest.
    void ReadRest();
    void Leave();
    void Finish();

    /// What the reading thread hands to the title's frames.
    struct Read {
        std::mutex mutex;
        /// Raised as a frame takes a rig, and as the thread hands one over or ends: a rig is large,
        /// so only one waits at a time.
        std::condition_variable_any changed;
        std::deque<std::pair<std::string, RigModel>> rigs;
        std::vector<std::string> faults;
        bool sceneRead = false;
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
