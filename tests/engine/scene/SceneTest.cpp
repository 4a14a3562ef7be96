/*
 * Drives nodes, scenes and coroutines frame by frame and compares the order of events with a text
 * journal. HookProbe and the small routines append to that one global string, and TakeJournal
 * reads and empties it, so each check sees only what happened since the last. Scenes come from
 * JSON, either spawned directly or redirected to temporary files, and changes such as LoadScene
 * and Destroy take effect only as frames run. The fixtures build on each other: SceneGraph clears
 * the journal, ScenesMadeAhead adds scene files and Coroutines a component to run routines on.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Action.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

namespace vex {
namespace {

std::string journal;

std::string TakeJournal() {
    return std::exchange(journal, "");
}

/// Writes its hooks into the journal, each as its node's name and a letter.
class HookProbe : public Component {
public:
    int number = 0;
    Handle<Node> other;
    Action action;

    // Ties the JSON keys to the members. The handler's name is what lets an action written as
    // "HookProbe.SetNumber(9)" find the method.
    void Describe(Fields& fields) override {
        fields("number", number);
        fields("other", other);
        fields("action", action);
        fields.Handler("SetNumber", this, &HookProbe::SetNumber);
    }
    void SetNumber(int value) { number = value; }

private:
    // A probe on node `a` writes "aC " when it is created. The space after each entry is part of
    // the expected strings.
    void Note(const char* hook) { journal += Self().name + hook + " "; }
    void OnCreated() override { Note("C"); }
    void OnEnabled() override { Note("E"); }
    void OnStarted() override { Note("S"); }
    void OnUpdate() override { Note("U"); }
    void OnDisabled() override { Note("D"); }
    void OnDestroyed() override { Note("X"); }
};
VEX_COMPONENT(HookProbe);

class SceneGraph : public EngineTest {
protected:
    // The journal is global and outlasts a test, so what an earlier one left has to go.
    SceneGraph() { journal.clear(); }
};

TEST_F(SceneGraph, HooksRunInTheirOrder) {
    const Handle<Node> a = &Spawn(R"({"name": "a", "HookProbe": {}, "children": [
        {"name": "b", "HookProbe": {}},
        {"name": "off", "HookProbe": {"enabled": false}},
        {"name": "hidden", "active": false, "HookProbe": {}}]})");
    // A disabled component is created but not enabled, while a hidden node gets no hook at all.
    EXPECT_EQ(TakeJournal(), "aC bC offC aE bE ");
    RunFrames();
    EXPECT_EQ(TakeJournal(), "aS bS aU bU ");

    // `a` is active already, so this adds nothing to the journal.
    a->SetActive(true);
    a->At("b").SetActive(false);
    a->At("b").SetActive(true);
    // Showing `b` again enables it but does not start it a second time.
    EXPECT_EQ(TakeJournal(), "bD bE ");

    a->Destroy();
    a->Destroy();
    // Destroy only marks the node until the frame ends, so the handle still holds, and the second
    // call above adds no second round of hooks.
    EXPECT_TRUE(a);
    RunFrames();
    // The nodes still get their last update. Then all are disabled before the first is destroyed;
    // `off` was not enabled, so it has no D, and `hidden` was not created, so it has no X.
    EXPECT_EQ(TakeJournal(), "aU bU aD bD aX bX offX ");
    EXPECT_FALSE(a);
}

TEST_F(SceneGraph, ASceneLoadsAtTheFrameEndAndStartsOnlyOnceAllOfItIsCreated) {
    const TempFolder folder;
    Assets::Redirect("scenes/HookOrder.json", folder.Write("HookOrder.json", R"({"children": [
        {"name": "a", "HookProbe": {}, "children": [{"name": "b", "HookProbe": {}}]},
        {"name": "c", "HookProbe": {}}, {"name": "d", "active": false, "HookProbe": {}}]})"));
    Node& old = Spawn(R"({"name": "old", "HookProbe": {}})");
    std::string tween;
    Tween::Delay(old, 0.5f, [&] { tween = "completed"; });
    // Writes the scene's name into the journal, which shows that the event falls between the last
    // OnEnabled and the first OnStarted. The subscription has to be kept in a variable to last.
    const Subscription loaded =
        World::onSceneLoaded.Subscribe([] { journal += World::SceneName() + " "; });
    RunFrames();
    TakeJournal();

    World::PrepareScene("HookOrder");
    World::LoadScene("HookOrder");
    EXPECT_EQ(TakeJournal(), "") << "nothing happens before the frame ends, read ahead or not";
    RunFrames();
    EXPECT_EQ(TakeJournal(), "oldU oldD oldX aC bC cC aE bE cE HookOrder aS bS cS ")
        << "in the file's order";
    RunSeconds(1);
    EXPECT_EQ(tween, "") << "a tween dies with its scene";
    // Twelve characters are four entries of three: one full round of updates and the start of the
    // next.
    EXPECT_EQ(TakeJournal().substr(0, 12), "aU bU cU aU ");
}

/// Each node of the tree with whether it shows, where it is, its components and the probes'
/// fields.
std::string Outline(const Node& top) {
    std::string outline;
    for (const Node* node : top.Subtree()) {
        const Vec2 at = node->ToWorld().origin;
        outline += fmt::format("{}{} at {} {}:", node->Path(), node->ActiveSelf() ? "" : " hidden",
                               at.x, at.y);
        for (const auto& component : node->Components()) {
            outline += fmt::format(" {}", component->ClassName());
            // Only probes have fields to show; for other components the cast gives null and the
            // class name stands alone.
            if (const auto* probe = dynamic_cast<const HookProbe*>(component.get()))
                outline += fmt::format("({}, {})", probe->number,
                                       probe->other ? probe->other->Path() : "none");
        }
        outline += "\n";
    }
    return outline;
}

// Compares scenes made over several frames, while `Old` is still showing, with the same scenes
// made in one go.
class ScenesMadeAhead : public SceneGraph {
protected:
    ScenesMadeAhead() {
        // `elsewhere` is the node that the scene `Far` names. It exists while `Far` is made ahead
        // but is gone once `Far` is loaded.
        Write("Old", R"({"children": [{"name": "camera", "at": [50, 9], "Camera": {"size": 3}},
            {"name": "elsewhere", "at": [3, 4]}]})");
        // More pieces than a frame makes, with fields that name nodes made in other frames.
        Write("Rows", R"json({"children": [
            {"name": "camera", "Camera": {}},
            {"name": "canvas", "Canvas": {}, "children": [
                {"name": "corner", "anchor": "top-right", "at": [-5, -5]}]},
            {"name": "first", "HookProbe": {"other": "row-300/icon"}},
            {"name": "row-${n}", "repeat": 300, "at": [1, "$i"], "children": [
                {"name": "icon", "active": false, "anchor": "top"},
                {"name": "probe", "HookProbe": {"number": "$i", "other": "first"}}]},
            {"name": "last", "HookProbe": {"other": "row-1/probe"}}]})json");
        // A field that names a node outside the scene, which is gone when this one loads.
        Write("Far", R"({"children": [{"name": "far", "HookProbe": {"other": "elsewhere"}}]})");
        for (const char* name : {"A", "B"})
            Write(name,
                  fmt::format(R"({{"children": [{{"name": "{}", "HookProbe": {{}}}}]}})", name));
    }

    // Scenes are asked for by bare name and read from the "scenes" folder as JSON, so the redirect
    // has to use that full path.
    void Write(const char* name, const std::string& text) {
        Assets::Redirect(fmt::format("scenes/{}.json", name),
                         _folder.Write(fmt::format("{}.json", name), text));
    }

    /// Loads `scene` after the scene `Old`, as made ahead over `frames` frames, and gives what it
    /// is and what its hooks said.
    static std::pair<std::string, std::string> ChangeTo(const char* scene, int frames) {
        // Starts from `Old` each time and empties the journal, so that two calls differ only in
        // `frames`. With 0 the scene is not prepared at all.
        World::LoadScene("Old");
        RunFrames();
        TakeJournal();
        if (frames > 0) {
            World::PrepareScene(scene);
            RunFrames(frames);
            EXPECT_EQ(TakeJournal(), "") << "a scene made ahead runs no hook";
            EXPECT_EQ(World::SceneName(), "Old");
        }
        World::LoadScene(scene);
        RunFrames();
        return {Outline(World::Scene()), TakeJournal()};
    }

private:
    TempFolder _folder;
};

TEST_F(ScenesMadeAhead, AreTheScenesMadeAtOnce) {
    const auto atOnce = ChangeTo("Rows", 0);
    // After one frame the scene is only partly made, so LoadScene has to complete it; the larger
    // counts give it more time to be done beforehand.
    for (const int frames : {1, 6, 30}) {
        World::LoadScene("Old");
        RunFrames();
        TakeJournal();
        World::PrepareScene("Rows");
        RunFrames(frames);
        // The handle needs a node that isn't const; the test changes nothing through it. It is
        // kept to compare with the loaded scene below.
        const Handle<Node> ahead = const_cast<Node*>(World::PreparedScene());
        ASSERT_TRUE(ahead);
        EXPECT_EQ(ahead->Parent()->Parent(), nullptr) << "apart from the world";
        if (frames == 1) {
            // The whole scene has over 900 nodes: 300 rows of three, and five more.
            EXPECT_LT(ahead->Subtree().size(), 300u) << "not all in one frame";
        }
        EXPECT_EQ(TakeJournal(), "");
        World::LoadScene("Rows");
        RunFrames();
        EXPECT_EQ(&World::Scene(), ahead.Get()) << "as made ahead";
        EXPECT_EQ(World::PreparedScene(), nullptr);
        // The outline catches links between nodes made in different frames, such as `first` to
        // `row-300/icon`. The two calls may run in either order, as Outline writes nothing to the
        // journal.
        EXPECT_EQ(std::pair(Outline(World::Scene()), TakeJournal()), atOnce) << frames;
    }
    // One child means that neither the old scenes nor the place where the new ones were made is
    // left behind.
    EXPECT_EQ(World::Root().ChildCount(), 1);
}

TEST_F(ScenesMadeAhead, ThatLookOutsideThemselvesAreMadeAgain) {
    const auto atOnce = ChangeTo("Far", 0);
    // Loaded at once, `Far` can't find the node, since `Old` has gone. This error has to be taken
    // before the next one is made.
    ExpectErrors({"far: HookProbe: other: no node \"elsewhere\""});
    std::pair<std::string, std::string> ahead;
    const std::string log = LogOf([&] { ahead = ChangeTo("Far", 4); });
    EXPECT_EQ(ahead, atOnce);
    // The first and last places agree only if the word stands there at most once; the check below
    // makes sure that it is there.
    EXPECT_EQ(log.find("elsewhere"), log.rfind("elsewhere")) << "told once\n" << log;
    ExpectErrors({"far: HookProbe: other: no node \"elsewhere\""});
}

TEST_F(ScenesMadeAhead, GoWithoutAHookWhenAnotherSceneIsAskedFor) {
    World::PrepareScene("A");
    RunFrames();
    World::PrepareScene("B");
    RunFrames();
    World::PrepareScene("A");
    // `A` has just been asked for in place of `B`, so `B` is loaded while another scene is the
    // prepared one.
    World::LoadScene("B");
    RunFrames();
    // Only `B` has hooks here: `A` was dropped twice without being created, so it isn't destroyed
    // by a hook either.
    EXPECT_EQ(TakeJournal(), "BC BE BS ");
    EXPECT_EQ(World::PreparedScene(), nullptr);
    EXPECT_EQ(World::Root().ChildCount(), 1);
    // And when the world ends midway.
    World::PrepareScene("A");
}

TEST_F(SceneGraph, AHandleStaysEmptyWhenItsSlotIsReused) {
    const Handle<Node> old = &World::Scene().AddChild("old");
    // Works at once, without waiting for the frame's end, so the next node can take the freed
    // slot.
    old->DestroyNow();
    World::Scene().AddChild("new");
    EXPECT_FALSE(old);
    // Using an empty handle throws instead of reaching the node that now has the slot.
    EXPECT_THROW(old->Path(), std::logic_error);
}

TEST_F(SceneGraph, HiddenNodesKeepTheirSubscriptions) {
    Event<int> event;
    HookProbe& probe = Spawn(R"({"HookProbe": {}})").Require<HookProbe>();
    probe.Listen(event, &HookProbe::SetNumber);
    probe.SetActive(false);
    // The probe is hidden but still listens. Only destroying it ends the subscription, and that
    // happens before `event` goes out of scope.
    event.Raise(4);
    EXPECT_EQ(probe.number, 4);
    probe.Self().DestroyNow();
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(SceneGraph, ReparentingOutOfAMirrorKeepsTheWorldPlacement) {
    Node& parent = Spawn(R"({"at": [5, 1], "scale": [-2, 2], "children": [
        {"name": "key", "at": [1, 1], "rotation": 30}, {"name": "cap", "at": [1, 1]}]})");
    Node& key = parent.At("key");
    // Taken before the move. A second point shows a wrong rotation or mirroring, which the node's
    // position alone would not.
    const Vec2 tip = key.ToWorld().Point({1, 2});
    key.SetParent(World::Scene());
    // The parent's scale mirrors x: 5 - 2 * 1 = 3, and 1 + 2 * 1 = 3 for y.
    EXPECT_THAT(key.Position(), IsNear(3, 3));
    EXPECT_THAT(key.Scale(), IsNear(-2, 2));
    EXPECT_THAT(key.ToWorld().Point({1, 2}), IsNear(tip.x, tip.y));

    Node& cap = parent.At("cap");
    cap.SetParent(World::Scene(), Keep::Local);
    // With Keep::Local the numbers stay and the place in the world changes, here from (3, 3) to
    // (1, 1).
    EXPECT_THAT(cap.Position(), IsNear(1, 1));
}

TEST_F(SceneGraph, AnchorsFollowTheParentsSize) {
    Node& panel = Spawn(R"({"size": [200, 100], "children": [
        {"name": "inner", "anchor": "fill", "size": -20, "children": [
            {"name": "dot", "anchor": "top-right", "at": [-5, 0]}]}]})");
    // `inner` fills 200 by 100 less 20, so 180 by 80. Its top right corner lies at (90, 40) from
    // its centre, and the dot 5 to the left of that.
    EXPECT_THAT(panel.At("dot").Position(), IsNear(85, 40));
    panel.SetSize({400, 100});
    EXPECT_THAT(panel.At("inner").Size(), IsNear(380, 80));
    // At 380 wide the corner moves to x = 190, and the dot follows to 185 without being touched
    // itself.
    EXPECT_THAT(panel.At("dot").Position(), IsNear(185, 40));
}

TEST_F(SceneGraph, FieldsFindTheNearestNodeAndHandlersTheirArgument) {
    Node& top = Spawn(R"json({"HookProbe": {}, "children": [
        {"name": "row-${n}", "repeat": 2, "children": [
            {"name": "icon"},
            {"name": "probe", "HookProbe": {"number": "$i", "other": "icon"}}]}],
        "with": {"row-2/probe": {"HookProbe": {"action": "HookProbe.SetNumber(9)"}}}})json");
    HookProbe& second = top.At("row-2/probe").Require<HookProbe>();
    // "$i" counts from 0 while "${n}" counts from 1, so `row-2` has the number 1.
    EXPECT_EQ(second.number, 1);
    // Both rows have an `icon`; the one beside the probe is taken, not the first in the tree.
    EXPECT_EQ(second.other, &top.At("row-2/icon"));
    second.action();
    // The top node has a HookProbe too, but the action reaches the one on its own node.
    EXPECT_EQ(second.number, 9);
}

TEST_F(SceneGraph, WrongDataIsLoggedWithItsPlace) {
    Spawn(R"({"name": "top", "colour": 1, "Ghost": {}, "children": [
        {"name": "a", "HookProbe": {"other": "nobody"}},
        {"name": "b", "HookProbe": {"action": "HookProbe.Fly"}}]})");
    // Each fault is told on its own and does not stop the rest of the tree from being read.
    ExpectErrors({"test: /top: colour: not a property", "unknown component \"Ghost\"",
                  "top/a: HookProbe: other: no node \"nobody\"", "no handler \"HookProbe.Fly\""});

    World::PrepareScene("Nowhere");
    RunFrames();
    // Preparing a scene that doesn't exist says nothing; the error comes only when it is loaded.
    ExpectErrors({});
    World::LoadScene("Nowhere");
    RunFrames();
    ExpectErrors({"scenes/Nowhere.json: no such asset"});
    // A scene that can't be loaded leaves the current one standing.
    EXPECT_NE(World::Scene().Find("top"), nullptr);
}

// Notes "word< " before the wait and "word> " after it. The word is taken by value, because the
// routine goes on long after the caller's argument has gone.
Routine Say(std::string word, Wait wait) {
    journal += word + "< ";
    co_await wait;
    journal += word + "> ";
}

// Waits for one routine, then a condition, then another routine. `gate` is read again in later
// frames, so it has to outlive the routine.
Routine Nest(const bool* gate) {
    co_await Say("inner", Frames(2));
    co_await Until([gate] { return *gate; });
    co_await Say("last", EndOfFrame());
}

// Stops its own routine as well: the current step still runs up to the next wait, and nothing
// after that wait does.
Routine StopInside(Component* owner) {
    owner->StopAllRoutines();
    journal += "finished the step ";
    co_await NextFrame();
    journal += "went on ";
}

// Waits first, so that the fault comes up while a frame runs and not inside StartRoutine.
Routine Fail() {
    co_await NextFrame();
    Handle<Node>()->Destroy();
}

class Coroutines : public SceneGraph {
protected:
    Component& owner = World::Scene().AddChild("owner").Add<Component>();
};

TEST_F(Coroutines, RunAtOnceToTheirFirstWaitAndNest) {
    bool gate = false;
    const RoutineHandle routine = owner.StartRoutine(Nest(&gate));
    RunFrames();
    EXPECT_EQ(TakeJournal(), "inner< ");
    RunFrames(5);
    // Five frames are more than enough for the inner wait, so it is the closed gate that holds the
    // routine here.
    EXPECT_EQ(TakeJournal(), "inner> ");
    gate = true;
    RunFrames();
    // The condition, the start of the last routine and its wait for the frame's end all fit into a
    // single frame.
    EXPECT_EQ(TakeJournal(), "last< last> ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Coroutines, OnlyRealWaitsEndWhileTimeStands) {
    Time::SetScale(0);
    owner.StartRoutine(Say("game", Seconds(0.5f)));
    owner.StartRoutine(Say("real", RealSeconds(0.5f)));
    RunFrames(30);
    EXPECT_EQ(TakeJournal(), "game< real< real> ");
    Time::SetScale(2);
    RunFrames(14);
    // At double speed, half a second of game time takes a quarter of a real one. That is 15 frames
    // of a sixtieth of a second, so after 14 the routine still waits.
    EXPECT_EQ(TakeJournal(), "");
    RunFrames();
    EXPECT_EQ(TakeJournal(), "game> ");
}

TEST_F(Coroutines, StopAllSparesChildrenButHidingDoesNot) {
    Component& child = owner.Self().AddChild("child").Add<Component>();
    child.StartRoutine(Say("child", NextFrame()));
    owner.StartRoutine(StopInside(&owner));
    RunFrames(2);
    // StopAllRoutines reaches the routines of that one component, so the child's goes on.
    EXPECT_EQ(TakeJournal(), "child< finished the step child> ");

    child.StartRoutine(Say("again", NextFrame()));
    owner.SetActive(false);
    owner.SetActive(true);
    RunFrames(2);
    // Hiding the owner ended the child's routine for good; showing it again doesn't bring it back.
    EXPECT_EQ(TakeJournal(), "again< ");
}

TEST_F(Coroutines, StopAllSparesTweensAndDestroyingTheOwnerEndsThem) {
    Tween::MoveX(owner.Self(), 4, 0.5f);
    owner.StartRoutine(Say("stopped", Frames(2)));
    owner.StopAllRoutines();
    RunSeconds(1);
    // The tween ran to its end although StopAllRoutines came right after it began.
    EXPECT_EQ(owner.Position().x, 4);

    const RoutineHandle routine = owner.StartRoutine(Say("destroyed", Frames(2)));
    owner.Self().Destroy();
    // One frame more than the routine waits for, so it would have written "destroyed> " had it
    // lived.
    RunFrames(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(TakeJournal(), "stopped< destroyed< ");
}

TEST_F(Coroutines, AFaultEndsOnlyThatRoutine) {
    const RoutineHandle failing = owner.StartRoutine(Fail());
    owner.StartRoutine(Say("other", NextFrame()));
    RunFrames();
    // The exception is caught and logged by its message, and the other routine finishes in the
    // same frame.
    ExpectErrors({"empty handle"});
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(TakeJournal(), "other< other> ");
}

} // namespace
} // namespace vex
