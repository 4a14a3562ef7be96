#pragma once

#include "engine/scene/Component.h"

namespace vex {

class ZoomCamera;

/// Shows the board: its node zooms about the middle of the screen's bottom, and the layer within
/// it slides from castle to castle. Distances are the board's own, and `done` runs on arrival.
class BoardCamera : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts the board's `centerX` in the middle, and from now on zooms as far in as still shows
    /// all that lies right of its origin and below `height`.
    void Frame(float centerX, float height);
    /// Lays that land, with its sky, behind the board.
    void ShowLand(int index);
    /// The layer that slides.
    Node& Background() const { return *_background; }

    /// Looks so far to the right or up, and comes back.
    void Preview(Vec2 distance, Callback done);
    /// Goes to so far from where the level began.
    void Scroll(Vec2 distance, float seconds, Callback done);

    ZoomCamera& Zoom() const { return *_zoom; }
    /// Catches up a little with a target that moves; call it every frame.
    void Follow(const Node& target);
    /// Shakes a board in rounds of that length, until its tweens are killed.
    static void Rumble(Node& board, float seconds);

private:
    void OnLateUpdate() override;

    Handle<Node> _background;
    /// What is moved to centre the board; it holds the background.
    Handle<ZoomCamera> _zoom;
    float _maxZoom = 1;
    Vec2 _framed{1000, 1920};
};

} // namespace vex
