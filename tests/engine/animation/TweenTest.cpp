/*
 * Runs tweens and sequences on one node and checks where its values stand after a counted number
 * of frames, 60 to the second. Callbacks add letters to a string, so the expected text gives both
 * which ones fired and their order. Where no ease is set the default one applies, which covers
 * three quarters of the way in half the time.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Time.h"
#include "engine/render/Group.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace vex {
namespace {

class TweenTest : public EngineTest {
protected:
    // The returned callback writes to the fixture, so it must not outlive the test.
    Callback Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Handle<Node> node = &World::Scene().AddChild("node");
    std::string notes;
};

TEST(EaseTest, CurvesMatchTheirKnownValues) {
    // OutQuad, for one, gives 1 - 0.75 * 0.75 = 0.4375, and InOutCubic 4 * 0.25 cubed = 0.0625.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Step, 0},          {Ease::OutQuad, 0.4375f},    {Ease::InOutCubic, 0.0625f},
        {Ease::OutBack, 0.8174f}, {Ease::OutElastic, 0.9116f}, {Ease::OutBounce, 0.4727f}};
    for (const auto& [ease, value] : atAQuarter)
        EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-3) << ToString(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactlyWhileHidden) {
    const Tween tween = Tween::MoveLocalX(node, 0.3f, 1).SetDelay(0.5f).OnComplete(Note('c'));
    RunFrames(10);
    // Moved during the delay, so the tween must start from 4.3 and not from the position it was
    // created at.
    node->SetLocalPosition({4.3f, 7});
    node->SetActive(false);
    RunFrames(50);
    // Frame 60 is half a second after the delay: three quarters of the 4 units are done, and 4.3 -
    // 3 = 1.3.
    EXPECT_THAT(node->LocalPosition(), IsNear(1.3f, 7));
    RunFrames(30);
    // Compared exactly, since the end value has to be set and not merely approached.
    EXPECT_EQ(node->LocalPosition().x, 0.3f);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DiesWithItsTargetOrWhenKilledAndCompletesOnlyOnRequest) {
    Node& other = World::Scene().AddChild("other");
    Tween::Scale(other, 2, 1).OnComplete(Note('x'));
    Tween::Rotate(node, 90, 1).OnComplete(Note('y')).Kill();
    Tween::Rotate(node, 720, 1).OnComplete(Note('c'));
    Tween::Delay(node, 0.5f, Note('t'));
    other.Destroy();
    // Completes the two tweens left on the node, the turn and the delay. The killed one and the
    // one whose target was destroyed stay silent.
    Tween::KillAll(node, true);
    // The angle is kept as given and not wrapped to 0.
    EXPECT_EQ(node->Rotation(), 720);
    RunSeconds(2);
    EXPECT_EQ(notes, "ct");
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp) {
    for (const auto& [loop, x] :
         {std::pair{Loop::Restart, 1}, {Loop::Yoyo, 3}, {Loop::Incremental, 5}}) {
        node->SetPosition({});
        const Tween tween = Tween::MoveX(node, 4, 1).SetEase(Ease::Linear).SetLoops(kForever, loop);
        // 1.25 rounds, so a quarter into the second: Restart is at 1, Yoyo comes back from 4 to 3,
        // and Incremental goes on from 4 to 5.
        RunFrames(75);
        EXPECT_THAT(node->Position(), IsNear(x, 0));
        tween.Kill();
    }
}

TEST_F(TweenTest, EmptyOnesCompleteAndOnlyUnscaledOnesMoveInFrozenTime) {
    Time::SetScale(0);
    // A tween of no length and an empty sequence complete even though scaled time stands still.
    Tween::Scale(node, 2, 0).OnComplete(Note('z'));
    Sequence(node).OnComplete(Note('e'));
    Tween::MoveX(node, 1, 0.1f).OnComplete(Note('x'));
    Tween::MoveY(node, 1, 0.1f).SetUnscaled().OnComplete(Note('u'));
    RunFrames(10);
    EXPECT_EQ(notes, "zeu");
    EXPECT_THAT(node->Scale(), IsNear(2, 2));
}

TEST_F(TweenTest, SequenceChainsItsPartsAndRepeatsThemFromTheSameStart) {
    Sequence(node)
        .AppendCallback(Note('a'))
        .Append(Tween::MoveX(node, 2, 1).OnComplete(Note('b')))
        .Append(Tween::MoveX(node, 2, 1).SetRelative().SetEase(Ease::Linear))
        .Join(Tween::MoveY(node, 1, 0.5f).OnStart(Note('c')))
        .InsertCallback(0.5f, Note('i'))
        .SetLoops(2)
        .OnComplete(Note('!'));
    // Frame 90 is 1.5 seconds in: x is 2 plus half of the relative 2, and the joined y has just
    // finished. Frame 210 is the same point of the second round, which shows that it began from
    // the same start.
    for (const int frames : {90, 120}) {
        RunFrames(frames);
        EXPECT_THAT(node->Position(), IsNear(3, 1));
    }
    RunFrames(30);
    // In the second round the start callback "c" is not repeated, while the other callbacks are.
    // The "!" comes once, after both rounds.
    EXPECT_EQ(notes, "aibcaib!");
}

TEST_F(TweenTest, PausedSequenceWaitsAndACallbackMayKillIt) {
    const Sequence sequence(node);
    sequence.Pause();
    // Parts can be added while the sequence is paused.
    sequence.Append(Tween::MoveX(node, 1, 1).OnComplete(Note('a')));
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note('x'));
    RunSeconds(2);
    EXPECT_EQ(notes, "");
    // Completing runs the parts in order, so the move lands and notes "a"; the callback then kills
    // the sequence before "x" is reached.
    sequence.Kill(true);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(node->Position().x, 1);
}

TEST_F(TweenTest, CurvesLeaveTheStraightWayAndEndWhereTheyShould) {
    Tween::Jump(node, {4, 0}, 3, 1, 1).SetEase(Ease::Linear);
    Tween::PunchScale(node, {1, 1}, 1);
    Tween::ShakeRotation(node, 20, 1);
    RunFrames(30);
    // Halfway through the jump the node is at its full height of 3.
    EXPECT_THAT(node->Position(), IsNear(2, 3));
    EXPECT_NE(node->Scale().x, 1);
    EXPECT_NE(node->Rotation(), 0);
    RunFrames(30);
    // A punch and a shake must give back exactly the value they started from.
    EXPECT_EQ(node->Scale().x, 1);
    EXPECT_EQ(node->Rotation(), 0);

    Tween::Path(node, {{6, 2}, {8, 0}}, 1).SetEase(Ease::Linear);
    RunFrames(30);
    // Both legs of the path, from (4, 0) to (6, 2) and on to (8, 0), are equally long, so half the
    // time ends at the corner.
    EXPECT_THAT(node->Position(), IsNear(6, 2));
    RunFrames(30);
    EXPECT_EQ(node->Position(), Vec2(8, 0));
}

TEST_F(TweenTest, FromJumpsAtOnceAndRestartGoesBackAfterAPauseOfAll) {
    const Handle image = &node->Add<Image>();
    Group& group = node->Add<Group>();
    const Tween fade = Tween::Fade(image, 0, 1).From().SetEase(Ease::Linear);
    Tween::Fade(group, 0, 1).SetEase(Ease::Linear);
    Tween::Delay(node, 1, Note('t'));
    // No frame has run yet: From applies the given value at once.
    EXPECT_EQ(image->GetColor().a, 0);
    RunFrames(15);
    Tween::PauseAll();
    RunSeconds(1);
    // The delay's callback still comes while everything else is paused.
    EXPECT_EQ(notes, "t");

    fade.Restart();
    RunFrames(30);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-3);
    // The group faded for a quarter second before the pause and stays there, as only the image's
    // fade was restarted.
    EXPECT_NEAR(group.alpha, 0.75f, 1e-3);
}

TEST_F(TweenTest, EachKindMovesItsOwnValueAndAllPlayOnAfterAPause) {
    Image& image = node->Add<Image>();
    float value = 0;
    Tween::ScaleY(node, 3, 1);
    Tween::PunchPosition(node, {5, 0}, 1);
    Tween::Tint(image, {0, 1, 0, 1}, 1);
    Tween::Fill(image, 0.25f, 1);
    Tween::Value(node, 2, 7, 1, [&](float now) { value = now; });
    RunFrames(2);
    EXPECT_NE(node->Position().x, 0);
    Tween::PauseAll();
    RunSeconds(2);
    // Two frames take the value from 2 to about 2.3; without the pause it would have reached 7.
    EXPECT_LT(value, 3);

    Tween::PlayAll();
    RunSeconds(1);
    EXPECT_EQ(node->Scale(), Vec2(1, 3));
    EXPECT_EQ(node->Position(), Vec2(0, 0));
    EXPECT_EQ(image.GetColor().r, 0);
    EXPECT_EQ(image.fill, 0.25f);
    EXPECT_EQ(value, 7);
}

} // namespace
} // namespace vex
