#pragma once

#include "engine/scene/Component.h"
#include "game/config/Enums.h"

namespace vex {

class Image;
class Label;

/// What the tower's win and lose screens share. Each is hidden until the level ends.
class ResultScreen : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Shows that level number and the player's money, and trades the music for the jingle.
    void Open(int levelNumber, const char* jingle);
    void ShowGold(int gold);
    void ShowDiamond(int diamond);

    ModeType _modePlaying = ModeType::Normal;
    /// Covers the screen, and catches touches once the player has chosen a way out.
    Handle<Image> _fading;
    Handle<Node> _btnHome;

private:
    Handle<Image> _sky;
    Handle<Label> _textLevel;
    Handle<Label> _textGoldTotal;
    Handle<Label> _textDiamondTotal;
};

} // namespace vex
