/*
 * Finds a popup's node by its role, searching the whole scene on each call; the first match wins.
 */
#include "game/home/tutorial/TutorialTarget.h"

#include "engine/scene/World.h"

namespace vex {

VEX_COMPONENT(TutorialTarget);

Node* TutorialTarget::Find(TutorialRole role) {
    for (const TutorialTarget* target : World::Scene().GetAllInChildren<TutorialTarget>())
        if (target->_role == role)
            return &target->Self();
    return nullptr;
}

} // namespace vex
