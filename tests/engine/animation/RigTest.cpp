/*
 * Plays a small three-bone figure and compares bone positions and the order of its callbacks with
 * values worked out by hand. The fixture collects event names and completions in one string, a
 * completion marked with "!", so a single comparison shows what fired, how often and in which
 * order. The last two tests need no figure and check the rig data alone.
 */
#include "engine/animation/Rig.h"

#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "support/EngineTest.h"

namespace vex {
namespace {

// In the setup pose the hand is at (10, 10): the arm's y of -10 counts as 10 in the positions the
// rig reports.
constexpr std::string_view kFigure = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": -10},
            {"name": "hand", "parent": "arm", "x": 10}],
  "slots": [{"name": "held", "bone": "hand", "attachment": "item"}],
  "skins": {"bare": {}, "armed": {"held": {"item": "fx/particles/star"}}},
  "animations": [
    {"name": "idle", "duration": 1},
    {"name": "attack", "duration": 0.5, "events": [[0.1, "wind"], [0.3, "hit"]],
     "bones": {"arm": {"rotation": [[0, 0], [0.5, 90]]}}},
    {"name": "lean", "duration": 1, "bones": {"root": {"x": [[0, 100]]}},
     "slots": {"held": {"attachment": [[0, "item"], [0.5, null]]}}}]})";

class RigTest : public EngineTest {
protected:
    static Rig& SpawnFigure() {
        // Must come before the spawn, which looks the rig up by the name "figure".
        RigData::FromJson(Json::Parse(kFigure), "figure");
        return Spawn(R"({"Rig": {"rig": "figure", "animation": "idle", "mix": 0}})").Require<Rig>();
    }

    // Declaration order matters here: the subscriptions below need the rig, and their callbacks
    // write to the string.
    Rig& rig = SpawnFigure();
    std::string heard;
    Subscription events = rig.onEvent.Subscribe([this](auto&, auto& name) { heard += name + " "; });
    Subscription ends =
        rig.onComplete.Subscribe([this](auto& entry) { heard += entry.Name() + "! "; });
};

TEST_F(RigTest, FinishedAnimationCompletesOnceAndStaysCurrent) {
    rig.Play("attack");
    RunSeconds(2);
    EXPECT_EQ(heard, "wind hit attack! ");
    EXPECT_EQ(rig.Current().Name(), "attack");
    EXPECT_THAT(rig.BonePosition("hand"), IsNear(0, 0)) << "a quarter turn clockwise";
}

TEST_F(RigTest, APlacedBoneCarriesItsChildrenUntilTheSetupPose) {
    // The hand keeps its offset of 10 from the arm, so it moves to (40, 40).
    rig.PlaceBone("arm", {30, 40});
    RunFrames();
    EXPECT_THAT(rig.BonePosition("hand"), IsNear(40, 40));
    rig.SetToSetupPose();
    RunFrames();
    EXPECT_THAT(rig.BonePosition("hand"), IsNear(10, 10));
}

TEST_F(RigTest, LongStepSkipsNothingAndSpeedZeroFiresNothing) {
    // At speed 12 a step of 0.1 covers 1.2 seconds of a loop 0.5 long: two full rounds, then 0.2
    // into the third, past "wind" at 0.1 but short of "hit" at 0.3.
    const TrackEntry entry = rig.Play("attack", true).SetSpeed(12);
    Engine::Step(0.1f);
    EXPECT_EQ(heard, "wind hit attack! wind hit attack! wind ");

    heard.clear();
    // Either factor at 0, the entry's speed or the rig's time scale, has to silence the track.
    entry.SetSpeed(0);
    RunSeconds(1);
    entry.SetSpeed(1);
    rig.timeScale = 0;
    RunSeconds(1);
    EXPECT_EQ(heard, "");
}

TEST_F(RigTest, AnimationReplacedByItsOwnCallbackFallsSilent) {
    rig.mix = 0.5f;
    // The step covers a full second of the attack, past "hit" and its end, but the callback on
    // "wind" replaces it. Neither of those may be heard, even though the mix would still be fading
    // it out, and the queued attack is dropped as well.
    rig.Play("attack").SetSpeed(10).OnEvent([&](auto&) { rig.Play("lean"); });
    rig.Queue("attack");
    Engine::Step(0.1f);
    RunSeconds(2);
    EXPECT_EQ(heard, "wind lean! ");
}

TEST_F(RigTest, QueueFollowsTheRoundOfALoopAndUnknownNamesChangeNothing) {
    rig.Queue("attack").OnComplete([&] { heard += "own "; });
    rig.Queue("idle", true);
    // An unknown name gives an entry that tests false and still accepts SetSpeed.
    EXPECT_FALSE(rig.Play("dance").SetSpeed(2));
    rig.SetSkin("golden");
    ExpectErrors({"dance", "golden"});
    RunSeconds(2.6f);
    // Idle ends its round at 1 second, the attack at 1.5 and the next idle round at 2.5. The
    // entry's own callback comes before the rig's event.
    EXPECT_EQ(heard, "idle! wind hit own attack! idle! ");
}

TEST_F(RigTest, CrossFadesAndOverlaysOnlyWhatIsKeyed) {
    RunFrames();
    rig.SetMix("idle", "lean", 0.5f);
    rig.Play("lean");
    RunFrames(15);
    // A quarter second into a mix of half a second, half of the root's 100 is added to the hand's
    // 10.
    EXPECT_THAT(rig.BonePosition("hand"), IsNear(60, 10));
    rig.Play("attack", false, 1);
    RunFrames(30);
    // The fade is over and the root is at 100. Track 1 keys only the arm, so its turn is laid over
    // the lean without disturbing the root.
    EXPECT_THAT(rig.BonePosition("hand"), IsNear(100, 0));

    rig.ClearTrack(1);
    rig.TurnBone("arm", 90);
    rig.Self().SetScale({-1, 1});
    // The keyed 90 took the hand from y 10 to 0, and TurnBone's 90 takes it to 20. The negative
    // scale mirrors x.
    EXPECT_THAT(rig.SlotPosition("held"), IsNear(-100, 20));
}

TEST_F(RigTest, SkinsCombineAndAttachmentsSwitchEvenWhileHidden) {
    // No frames run in this test, so the bounds must follow each change by themselves.
    rig.SetActive(false);
    EXPECT_EQ(rig.Bounds().Size().x, 0);
    rig.SetSkins({"armed", "bare"});
    EXPECT_TRUE(rig.Bounds().Contains({10, 10}));
    // At 0.6 the key that clears the attachment at 0.5 has passed.
    rig.Play("lean").SetTime(0.6f);
    EXPECT_EQ(rig.Bounds().Size().x, 0);
}

TEST(RigDataTest, FaultNamesTheFileAndThePlace) {
    const Json json = Json::Parse(R"({"bones": [{"name": "root"}],
        "animations": [{"name": "a", "bones": {"tail": {"x": [[0, 1]]}}}]})");
    EXPECT_THAT([&] { RigData::FromJson(json, "bad"); },
                testing::ThrowsMessage<DataError>(
                    testing::ContainsRegex("rigs/bad.json.*animations.*unknown bone \"tail\"")));
}

TEST(SlowRigDataTest, EveryBakedRigLoads) {
    const std::vector<std::string> names = Assets::List("rigs");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_FALSE(RigData::Named(name).AnimationNames().empty()) << name;
}

} // namespace
} // namespace vex
