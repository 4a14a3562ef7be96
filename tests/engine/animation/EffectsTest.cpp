/*
 * Spawns nodes from JSON and steps time to check clips, particles and effects that remove
 * themselves. The expected values follow from 60 frames a second, so 30 frames are half a second.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/core/Random.h"
#include "engine/render/Group.h"
#include "support/EngineTest.h"

namespace vex {
namespace {

using EffectsTest = EngineTest;

// Halfway from (2, 0) to (4, 8) the door is at (3, 4). The event at 1 second starts "fade", yet
// the door must still reach the last key of "open". Half a second later "fade" has hidden the
// door, brought alpha to 0 and ended.
TEST_F(EffectsTest, ClipPlaysOnEnablingAndItsEventMayStartAnother) {
    Node& node = Spawn(R"json({"Group": {}, "children": [{"name": "door"}],
      "ClipPlayer": {"play": "open", "clips": {
        "open": {"nodes": {"door": {"position": [[0, [2, 0]], [1, [4, 8], "Linear"]]}},
                 "events": [[1, "ClipPlayer.Play(\"fade\")"]]},
        "fade": {"nodes": {".": {"alpha": [[0, 1], [0.5, 0]]},
                           "door": {"active": [[0, true], [0.25, false]]}}}}}})json");
    const Node& door = node.At("door");
    EXPECT_THAT(door.Position(), IsNear(2, 0));
    RunFrames(30);
    EXPECT_THAT(door.Position(), IsNear(3, 4));
    RunFrames(30);
    EXPECT_THAT(door.Position(), IsNear(4, 8));
    EXPECT_TRUE(node.Get<ClipPlayer>()->IsPlaying("fade"));
    RunFrames(30);
    EXPECT_FALSE(door.IsActive());
    EXPECT_EQ(node.Get<Group>()->alpha, 0);
    EXPECT_FALSE(node.Get<ClipPlayer>()->IsPlaying());
}

TEST_F(EffectsTest, WrongClipIsReportedWhenItsTemplateIsBuilt) {
    // No component here owns "fill", and the second clip's key times run backwards, from 1 to 0.
    Spawn(R"({"ClipPlayer": {"clips": {"a": {"nodes": {".": {"fill": [[0, 1]]}}}}}})");
    Spawn(R"({"ClipPlayer": {"clips": {"a": {"nodes": {".": {"x": [[1, 1], [0, 1]]}}}}}})");
    ExpectErrors({"no component with this property", "order of their times"});
}

TEST_F(EffectsTest, ParticlesEmitForTheirRoundAndLeaveTheGamesChanceAlone) {
    // A copy of the stream taken beforehand: if both give the same bits at the end, the particles
    // drew nothing from the game's chance.
    RandomStream untouched = Random::Game();
    const Handle node = &Spawn(R"({"Particles": {"burst": 5, "rate": 10, "duration": 0.55,
        "lifetime": 1, "destroyWhenDone": true}})");
    RunSeconds(0.9f);
    // The burst of 5 plus one every 0.1 seconds up to 0.5 makes 10, and none has reached its
    // lifetime of 1 yet.
    EXPECT_EQ(node->Get<Particles>()->LivingCount(), 10);
    RunSeconds(0.7f);
    // The last particle dies at about 1.5 seconds, and the node goes with it before 1.6.
    EXPECT_FALSE(node);
    EXPECT_EQ(Random::Game().Bits(), untouched.Bits());
}

TEST_F(EffectsTest, PassingEffectsRemoveTheirNodes) {
    const Handle timed = &Spawn(R"({"Lifetime": {"seconds": 0.5}})");
    // Two sprites at 4 a second last 0.5 seconds, the same as the timed node.
    const Handle bolt = &Spawn(R"({"Line": {}, "Flipbook": {"fps": 4, "destroyWhenDone": true,
        "sprites": ["fx/particles/star", "fx/particles/dot"]}})");
    // A hidden node's lifetime must run on.
    timed->SetActive(false);
    RunSeconds(0.4f);
    EXPECT_TRUE(timed && bolt);
    RunSeconds(0.2f);
    EXPECT_FALSE(timed || bolt);
}

} // namespace
} // namespace vex
