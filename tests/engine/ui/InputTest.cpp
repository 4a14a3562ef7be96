/*
 * Checks how pointer input becomes events on nodes: which node is hit, who hears what and in which
 * order, and how a press ends when it is interrupted. Tests build small scenes from JSON, attach
 * listeners that append a node's name and event to a shared list, then press, move and release.
 * Many start from one drag between two slots and differ in how it ends. The last two query hit
 * testing and reach directly, without listeners.
 */
#include "engine/ui/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Reach.h"
#include "support/PointerTest.h"

namespace vex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerEventType;

class InputTest : public PointerTest {
protected:
    // Hooks up only the listed types, so a test's expected sequence leaves out whatever a node was
    // not asked to record. The callback refers to the node and lives in a trigger on that same
    // node.
    void Record(std::string_view name, std::initializer_list<PointerEventType> types) {
        Node& node = At(name);
        EventTrigger& trigger = node.Add<EventTrigger>();
        for (const PointerEventType type : types)
            trigger.AddListener(type, [this, type, &node](const PointerEvent&) {
                heard.push_back(node.name + " " + ToString(type));
            });
    }

    /// Presses one of two slots of a board and carries the pointer to the other.
    void BeginDragAcrossBoard() {
        // Slot a spans x from -250 to -150 and b from 150 to 250, both inside the board's -450 to
        // 450. The pointer therefore changes slots without leaving the board, and the press is
        // still held on return.
        Show(R"({"name": "board", "size": 900, "children": [
            {"name": "a", "at": [-200, 0], "size": 100},
            {"name": "b", "at": [200, 0], "size": 100}]})");
        Record("board", {PointerEnter, PointerExit, Drop});
        Record("a", {PointerDown, PointerUp, PointerClick, PointerExit, BeginDrag, EndDrag});
        Record("b", {PointerEnter, PointerExit, PointerUp});
        Press({-200, 0});
        Move({200, 0});
    }

    std::string HitAt(Vec2 point) {
        const Node* hit = Input::HitTest(Pixel(point));
        return hit ? hit->name : "";
    }

    std::vector<std::string> heard;
};

TEST_F(InputTest, ALiftSendsUpThenDropThenDragEndThenExits) {
    // Game time stands still, so the sequence must not depend on it.
    Time::SetScale(0);
    BeginDragAcrossBoard();
    Release();
    // With the press over, moving back across a and the board must add no further enter.
    Move({-200, 0});
    EXPECT_THAT(heard, ElementsAre("board PointerEnter", "a PointerDown", "a PointerExit",
                                   "b PointerEnter", "a BeginDrag", "a PointerUp", "board Drop",
                                   "a EndDrag", "board PointerExit", "b PointerExit"));
}

TEST_F(InputTest, AnInterruptedPressEndsWithoutADropEvenOnAHiddenNode) {
    // The release is given in raw negative pixels, not through Pixel(). Disabling input comes last
    // because nothing in the loop turns it on again.
    const Callback interruptions[] = {Input::Cancel,
                                      [] {
                                          Input::Release({-50, -50});
                                      },
                                      [] { Input::SetEnabled(false); }};
    for (const Callback& interrupt : interruptions) {
        BeginDragAcrossBoard();
        // The node that was pressed is hidden, yet it must still hear its up and drag end, or it
        // would be left believing it is held.
        At("a").SetActive(false);
        heard.clear();
        interrupt();
        RunFrames();
        EXPECT_THAT(heard, testing::UnorderedElementsAre("a PointerUp", "a EndDrag",
                                                         "board PointerExit", "b PointerExit"));
        // Polling has to agree with the events: an interrupted press counts as gone up in that
        // frame.
        EXPECT_TRUE(Input::PointerWentUp() && !Input::PointerIsHeld());
        // Clears the names a, b and board for the next round, which looks them up again in a new
        // scene.
        At("board").DestroyNow();
    }
}

TEST_F(InputTest, ANodeDestroyedUnderThePointerHearsNoMore) {
    BeginDragAcrossBoard();
    heard.clear();
    At("board").DestroyNow();
    Release();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InputTest, ATapWithinOneFrameClimbsToItsHandlerAndCanBePolled) {
    // The image stops the pointer but has no listeners, so the events must climb to its parent.
    Show(R"({"name": "card", "children": [{"size": 100, "Image": {"blocks": true}}]})");
    Record("card", {PointerDown, PointerUp, PointerClick});
    // Both calls come before any frame runs. One frame then has to deliver down, up and click in
    // order and report both edges to polling.
    Input::Press(Pixel({}));
    Input::Release(Pixel({}));
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("card PointerDown", "card PointerUp", "card PointerClick"));
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerWentUp());
    EXPECT_EQ(Input::Selected(), &At("card"));
    RunFrames();
    EXPECT_FALSE(Input::PointerWentDown() || Input::PointerWentUp());
}

TEST_F(InputTest, HitsFollowDrawOrderMasksCutoutsAndGroups) {
    Show(R"({"children": [
        {"name": "raised", "order": 9000, "at": [-400, 0], "size": 100, "Button": {}},
        {"name": "floor", "size": 1000, "Button": {}},
        {"name": "picture", "size": 1000, "Image": {}},
        {"Group": {"blocks": false}, "children": [{"size": 1000, "Button": {}}]},
        {"size": 100, "Mask": {}, "children": [{"name": "clipped", "size": 300, "Button": {}}]},
        {"at": [0, 350], "size": 100, "Mask": {}, "children": [
            {"name": "rim", "size": 200, "Image": {"cutout": true, "blocks": true}}]}]})");
    EXPECT_EQ(HitAt({-400, 0}), "raised");
    // At the centre the picture does not block and the button in the non-blocking group is passed
    // over, so the masked button wins.
    EXPECT_EQ(HitAt({0, 0}), "clipped");
    // x = 100 lies within the clipped button's half width of 150 but beyond its mask's 50.
    EXPECT_EQ(HitAt({100, 0}), "floor");
    // A cutout turns its mask round: the rim is absent inside the mask, within 50 of its centre,
    // and present from there to its own edge at 100. So 0 falls through to the floor and 80 hits
    // the rim.
    EXPECT_EQ(HitAt({0, 350}), "floor");
    EXPECT_EQ(HitAt({80, 350}), "rim");
    At("floor").Require<PointerHandler>().isPointerTarget = false;
    EXPECT_EQ(HitAt({100, 0}), "");
}

TEST_F(InputTest, OnlyUsableAndUncoveredControlsAreInReach) {
    // The blocking image spans -200 to 200. It hides the first button entirely but leaves x from
    // 200 to 230 of the peeking one, whose centre at 180 is covered, so a usable pixel must be
    // sought away from the centre. The grey button is uncovered but not interactable, and the last
    // label lies far outside the view.
    Show(R"({"children": [
        {"name": "covered", "size": 100, "Button": {}},
        {"name": "peeking", "at": [180, 0], "size": 100, "Button": {}},
        {"name": "grey", "at": [400, 0], "size": 100, "Button": {"interactable": false}},
        {"size": 400, "Image": {"blocks": true}, "Label": {"text": "<b>Seen</b>"}},
        {"at": [5000, 0], "Label": {"text": "Far"}}]})");
    const std::vector<Reach::Control> controls = Reach::Controls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(Input::HitTest(controls[0].pixel), &At("peeking"));
    EXPECT_FALSE(Reach::PixelOf(At("covered")));
    EXPECT_THAT(Reach::Texts(), ElementsAre("Seen"));
}

} // namespace
} // namespace vex
