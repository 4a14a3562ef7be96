#pragma once

#include "engine/scene/Template.h"

namespace vex {

class Castle;
struct CastleConfig;

/// The beanstalk, on which a level's castles stand one above the other.
class Bean : public Component {
public:
    void Describe(Fields& fields) override;

    /// Builds a castle above the last one; the stalk and its crown grow with it.
    Castle& AddCastle(const CastleConfig& config);

private:
    /// One castle: its place is the first one's, and its height the step to the next.
    Template _inside;
    Handle<Node> _stalk;
    float _grown = 0;
};

} // namespace vex
