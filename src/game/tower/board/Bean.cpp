/*
 * Stacks castles up a beanstalk: a new one is raised by the summed heights of those before it, and
 * the stalk lengthens by the same step.
 */
#include "game/tower/board/Bean.h"

#include "game/tower/board/Castle.h"

namespace vex {

VEX_COMPONENT(Bean);

void Bean::Describe(Fields& fields) {
    fields("inside", _inside);
    fields("stalk", _stalk);
}

Castle& Bean::AddCastle(const CastleConfig& config) {
    Node& node = _inside.Instantiate(Self());
    node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{0, _grown});
    // With castles 500 high, the third stands 1000 above the first.
    _grown += node.Size().y;
    _stalk->SetSize(_stalk->Size() + Vec2{0, node.Size().y});
    auto& castle = node.Require<Castle>();
    castle.OnBuildBranch(config);
    return castle;
}

} // namespace vex
