#pragma once

#include "engine/scene/Template.h"

namespace vex {

class BluePlayer;
class BoardCamera;
class Castle;
class Image;
struct CastleConfig;
struct CastleModeConfig;

/// What the two cut scenes share: a board and a hero of their own, in place of the level's.
class Story : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Builds the board and starts the story.
    virtual void Play() = 0;
    /// From now on the level is played without the story.
    virtual void MarkSeen() = 0;
    /// Takes over the hero's role and the music, and fades in. Returns the level of that name,
    /// or throws `DataError` when its file is no board for the story (see `CheckStory`).
    CastleModeConfig Begin(std::string_view levelName, bool scripted);
    /// An enemy castle, so many castles to the right of the hero's.
    Castle& BuildCastleRed(const CastleConfig& config, int place);
    /// The board's x of such a place.
    float PlaceX(float place) const;

    Handle<BoardCamera> _camera;
    Handle<Node> _game;
    Handle<BluePlayer> _bluePlayer;
    Handle<Castle> _blueCastle;
    Handle<Image> _fading;
    /// The front one first.
    std::vector<Handle<Castle>> _redCastles;

private:
    /// A story whose file is refused is passed over, and the level is played.
    void OnStarted() final;

    Template _objectCastleRed;
    float _castleSpace = 800;
};

} // namespace vex
