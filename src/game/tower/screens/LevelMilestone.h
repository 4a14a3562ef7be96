#pragma once

#include "engine/scene/Template.h"

namespace vex {

class ClipPlayer;
class Image;

/// The win screen's strip of the levels from one bonus level to the next.
class LevelMilestone : public Component {
public:
    /// The levels that the strip shows; all of them exist.
    struct Span {
        int firstLevel = 0;
        int nItems = 0;

        /// The stretch that holds the highest level unlocked. Level 0 is never shown.
        static Span Current();
        /// How many of them lie behind a player who has just won `level`.
        int DoneAfter(int level) const;
    };

    void Describe(Fields& fields) override;

    /// Ticks off the levels up to this one, and marks the next.
    void Show(int level);

private:
    /// Slides in the next stretch, with nothing done.
    void NextProcess();
    void Display(int value);
    Node& AddItem(int level, bool done);
    Routine Animate(std::vector<Handle<Node>> items, int value);

    Template _objectItem;
    Handle<Node> _layout;
    /// The land that the stretch starts in, and the one that it leads to.
    Handle<Image> _imgBg1;
    Handle<Image> _imgBg2;
    Handle<Node> _effectStar;
    Handle<ClipPlayer> _anim;

    Span _span;
    int _backgroundIndex = 0;
    bool _isNextProcess = false;
};

} // namespace vex
