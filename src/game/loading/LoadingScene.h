#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// Loads the configuration and the save as it is created, so it comes before every manager of its
/// scene. Two seconds later it opens the first scene. Meanwhile it reads the rigs and sounds of the
/// camp and the battles a few a frame, so that no scene change later waits for them.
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
    void Leave();
    static void Finish();

    Handle<Node> _circleLoading;
    /// Closes over the title, as the first scene's will open.
    Handle<Node> _iris;
};

} // namespace vex
