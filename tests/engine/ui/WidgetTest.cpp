/*
 * Drives the UI widgets as a player would, with presses, drags, the wheel and keys, then checks
 * their values, events and geometry. Scenes come from JSON, partly from shared templates, and
 * frames are run so that layout, animation and queued input take effect before anything is
 * compared. Expected positions are in local units around a node's centre, with y pointing up.
 */
#include "engine/core/Assets.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/OverlapSensor.h"
#include "engine/ui/Reach.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/PointerTest.h"

namespace vex {
namespace {

using testing::ElementsAre;
using WidgetTest = PointerTest;

TEST_F(WidgetTest, AButtonSquashesWithoutTouchingItsScaleAndClicksOnlyWhenUsable) {
    Button& button = Show(R"({"name": "go", "size": 100, "Button": {}})").Require<Button>();
    int clicks = 0;
    button.Listen(button.clicked, [&] { ++clicks; });
    const float width = At("go").WorldRect().Size().x;
    // The point is one unit inside the edge at 50, so a shrink of little more than two percent
    // moves the drawn edge past the finger. The press must still end in a click.
    Press({49, 0});
    RunSeconds(0.2f);
    EXPECT_LT(At("go").WorldRect().Size().x, width);
    EXPECT_THAT(At("go").Scale(), IsNear(1, 1));
    Release();
    EXPECT_EQ(clicks, 1);

    // Released away from the button, this press must not count; neither must the tap on the
    // disabled button below.
    Press({});
    Move({300, 0});
    Release();
    button.interactable = false;
    Tap("go");
    // Gives the squash time to ease back before the width is compared with the one at rest.
    RunSeconds(0.2f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(At("go").WorldRect().Size().x, width);
}

TEST_F(WidgetTest, TheOldTabReportsOffBeforeTheNewOneReportsOn) {
    Node& tabs = Show(R"({"ToggleGroup": {}, "RowLayout": {}, "children": [
        {"name": "a", "template": "ui/tab"},
        {"name": "b", "template": "ui/tab", "args": {"isOn": true}}]})");
    std::vector<std::string> heard;
    // The tab pointer is captured by value, because the loop variable is gone by the time a
    // callback runs.
    for (Toggle* tab : tabs.GetAllInChildren<Toggle>())
        tab->Listen(tab->changed,
                    [&, tab](bool on) { heard.push_back(tab->Self().name + (on ? "+" : "-")); });
    Tap("a");
    // Tapping the tab that is already on must neither switch it off nor report again.
    Tap("a");
    EXPECT_THAT(heard, ElementsAre("b-", "a+"));
    EXPECT_TRUE(At("a/on").IsActive() && At("b/off").IsActive());
}

TEST_F(WidgetTest, ASliderFollowsTheFingerButABarDoesNot) {
    Slider& slider = Show(R"({"template": "ui/slider"})").Require<Slider>();
    Slider& bar = Show(R"({"template": "ui/bar"})").Require<Slider>();
    Press({90, 0});
    // Half the track plus 90 units gives 0.75, so a quarter of the track is 90 and the whole is
    // 360. The move to 900 goes far past the end and is clamped to 1.
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f);
    Move({900, 0});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(bar.Value(), 0);
}

TEST_F(WidgetTest, ADropdownClosesOnAChoiceOrATapOutside) {
    Node& node = Show(R"({"template": "ui/dropdown", "args": {"options": ["A", "B", "C"]}})");
    Tap("dropdown");
    Tap("option-2");
    EXPECT_FALSE(At("list").IsActive());
    Tap("dropdown");
    // A point away from the list closes it and leaves the choice made before untouched.
    Press({700, 400});
    Release();
    EXPECT_FALSE(At("list").IsActive());
    EXPECT_EQ(node.Require<Dropdown>().Value(), 2);
}

TEST_F(WidgetTest, AFieldTakesWholeCharactersWhileSelected) {
    // The limit counts characters, not bytes. Of "aééz" the first three fit and z is dropped;
    // backspace then removes one whole é, both of its bytes, which leaves "aé".
    Node& node = Show(R"({"template": "ui/input", "InputField": {"maxLength": 3}})");
    Input::Text("early");
    Tap("input");
    Input::Text("aééz");
    Input::Key("backspace", true);
    // Return ends the editing, so "late" is ignored, just as "early" was before the tap selected
    // the field.
    Input::Key("return", true);
    Input::Text("late");
    RunFrames();
    EXPECT_EQ(node.Require<InputField>().Text(), "aé");
}

TEST_F(WidgetTest, ARowMovesItsChildrenOnlyWhenTheArrangementChanges) {
    Node& row = Show(R"({"RowLayout": {"spacing": 10, "padding": 5, "fit": true}, "children": [
        {"name": "a", "size": 100}, {"name": "b", "size": 50, "pivot": "left"},
        {"size": 500, "LayoutIgnore": {}}]})");
    // Width is 5 + 100 + 10 + 50 + 5 = 170 and height 100 + 2 * 5 = 110; the ignored child of 500
    // adds nothing. From the left edge at -85, b begins at 30, which is also its position because
    // its pivot is on the left.
    EXPECT_THAT(row.Size(), IsNear(170, 110));
    EXPECT_THAT(At("b").LocalPosition(), IsNear(30, 0));
    // A child moved by hand stays put while the arrangement is unchanged, so game code can animate
    // children of a row.
    At("a").SetLocalPosition({0, 77});
    RunFrames();
    EXPECT_THAT(At("a").LocalPosition(), IsNear(0, 77));

    // While the group is off, hiding b moves nothing. Turning it on again arranges at once,
    // without a frame between, and a alone is centred at 0.
    row.Require<LayoutGroup>().SetEnabled(false);
    At("b").SetActive(false);
    RunFrames();
    EXPECT_THAT(At("a").LocalPosition(), IsNear(0, 77));
    row.Require<LayoutGroup>().SetEnabled(true);
    EXPECT_THAT(At("a").LocalPosition(), IsNear(0, 0));
}

TEST_F(WidgetTest, AGridWrapsAtItsWidth) {
    Show(R"({"size": [330, 400], "GridLayout": {"spacing": 10, "align": "TopLeft"},
             "children": [{"repeat": 4, "name": "cell-${i}", "size": 100}]})");
    // Three cells and two gaps take 320 of the 330 units, and a fourth would need 430. Columns are
    // centred at -115, -5 and 105, the first row at 200 - 50 = 150 and the second 110 lower at 40.
    EXPECT_THAT(At("cell-2").LocalPosition(), IsNear(105, 150));
    EXPECT_THAT(At("cell-3").LocalPosition(), IsNear(-115, 40));
}

TEST_F(WidgetTest, ADragFromAButtonScrollsCoastsAndSpringsBackWithoutAClick) {
    Node& node = Show(R"({"template": "ui/scroll",
        "children": [{"name": "tall", "size": [700, 972], "Button": {}}]})");
    ScrollView& view = node.Require<ScrollView>();
    view.Listen(At("tall").Require<Button>().clicked, [] { ADD_FAILURE() << "clicked"; });
    Press({0, -200});
    // The pointer travels 240 units but the view scrolls 200: the first step of 40 goes into
    // starting the drag.
    for (int step = 1; step <= 6; ++step)
        Move({0, -200 + 40 * step});
    EXPECT_NEAR(view.Offset(), 200, 0.1f);
    Release();
    EXPECT_GT(view.Velocity().y, 1000);
    RunSeconds(2);
    // The throw carries the content to its end, where it must come to rest exactly, not somewhere
    // beyond it.
    EXPECT_EQ(view.Offset(), 500);

    // Far more wheel travel than the 500 available, so the view has to settle back at its start.
    Input::Wheel(Pixel({}), {0, 50});
    RunSeconds(1);
    EXPECT_NEAR(view.Offset(), 0, 0.01f);
}

TEST_F(WidgetTest, ALongListKeepsFewCellsAndItsRelativePosition) {
    Node& node = Show(R"({"template": "ui/list", "args": {"cell": {"size": 100}}})");
    RecyclingList& list = node.Require<RecyclingList>();
    // Naming each cell after its index lets At() find the node that currently shows a given item.
    const auto fill = [](Node& cell, int index) { cell.name = std::to_string(index); };
    list.Reload(1005, fill);
    list.JumpTo(500);
    EXPECT_EQ(list.CellAt(499), nullptr);
    EXPECT_EQ(list.CellAt(502), &At("502"));
    // With item 500 at the top of the view, item 502 is in the middle, so about five cells show at
    // a time. Cells are reused, hence at most six nodes for 1005 items.
    EXPECT_THAT(At("502").Position(), IsNear(0, 0));
    EXPECT_LE(At("items").ChildCount(), 6);

    // The relative position survives the reload. With five cells in view, item 500 of 1000
    // possible starts is halfway, and half of the 20 starts left for 25 items is 10.
    list.Reload(25, fill);
    EXPECT_EQ(list.VisibleCells().begin()->first, 10);
    list.Reload(0, fill);
    EXPECT_TRUE(list.VisibleCells().empty());
}

TEST_F(WidgetTest, ACellPassesItsDragOnEvenAfterItScrolledOutOfView) {
    Node& node = Show(R"({"template": "ui/list", "args": {"cell": {"size": 100}}})");
    RecyclingList& list = node.Require<RecyclingList>();
    list.Reload(100, [](Node&, int) {});
    ScrollView& view = list.View();
    EventTrigger& cell = list.CellAt(0)->Add<EventTrigger>();
    // The trigger hands its drag events to the view, so a drag that begins on the cell can scroll
    // the list.
    cell.AddListener(PointerEventType::BeginDrag, [&](const auto& e) { view.OnBeginDrag(e); });
    cell.AddListener(PointerEventType::Drag, [&](const auto& e) { view.OnDrag(e); });
    Press({0, 200});
    // The move to 220 starts the drag and the remaining 200 units scroll. Cell 0 has left the view
    // after the move to 330, yet the last 90 units must still arrive through it.
    for (const float y : {220, 330, 420})
        Move({0, y});
    EXPECT_NEAR(view.Offset(), 200, 0.1f);
    EXPECT_EQ(list.CellAt(0), nullptr);
}

TEST_F(WidgetTest, EveryControlOfTheGalleryIsInReachInAnyWindow) {
    Node& gallery = Spawn(Assets::LoadText("../gallery.json"));
    // Wide, nearly square and very wide windows; a frame after each change lets the layout follow.
    for (const Vec2& window : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2560, 1080)}) {
        Screen::SetSize(window);
        RunFrames();
        for (const Widget* widget : gallery.GetAllInChildren<Widget>()) {
            // Widgets that are not running or ignore the pointer are exempt, since no player could
            // use them.
            const bool isControl = widget->IsRunning() && widget->isPointerTarget;
            EXPECT_TRUE(!isControl || Reach::PixelOf(widget->Self())) << widget->Self().Path();
        }
    }
}

TEST_F(WidgetTest, ASensorLeavesBeforeItEntersAndRespectsRotation) {
    Show(R"({"children": [
        {"name": "cells", "children": [
            {"name": "a", "size": 100}, {"name": "b", "at": [200, 0], "size": 100, "rotation": 45}]},
        {"name": "arrow", "at": [0, 300], "size": 4, "OverlapSensor": {"targets": "cells"}}]})");
    OverlapSensor& sensor = At("arrow").Require<OverlapSensor>();
    std::vector<std::string> heard;
    sensor.Listen(sensor.entered, [&](Node& cell) { heard.push_back(cell.name + "+"); });
    sensor.Listen(sensor.left, [&](Node& cell) { heard.push_back(cell.name + "-"); });
    // The steps enter b, cross from b to a, move within a and leave a. The last is 55 from b's
    // centre on both axes: inside the bounding box of the turned square, which reaches 70.7, but
    // outside the square itself, so b must not be entered again.
    for (const Vec2& place : {Vec2(200, 0), Vec2(0, 0), Vec2(10, 0), Vec2(255, 55)}) {
        At("arrow").SetLocalPosition(place);
        RunFrames();
    }
    EXPECT_THAT(heard, ElementsAre("b+", "b-", "a+", "a-"));
}

TEST_F(WidgetTest, AReversedRowMeasuresScaledChildrenAndScrollsSideways) {
    ScrollView& view = Show(R"({"template": "ui/scroll-row",
        "with": {"items": {"RowLayout": {"reverse": true, "useScale": true}}},
        "children": [{"name": "first", "size": 200, "Button": {}},
                     {"name": "last", "size": [500, 100], "scale": 2, "Button": {}}]})")
                           .Require<ScrollView>();
    RunFrames();
    // Reversed, the first child lies to the right. Half of 200 plus half of 500 * 2 makes 600, and
    // a gap of 14 completes the 614; ignoring the scale would give 364.
    EXPECT_NEAR(At("first").LocalPosition().x - At("last").LocalPosition().x, 614, 0.1f);
    Press({200, 0});
    for (int step = 1; step <= 6; ++step)
        Move({200 - 40 * step, 0});
    EXPECT_NEAR(view.Offset(), 200, 0.1f);
}

TEST_F(WidgetTest, ATriggerPassesOnKeysWhileSelectedAndForgetsRemovedListeners) {
    using enum PointerEventType;
    auto& trigger =
        Show(R"({"name": "pad", "size": 100, "EventTrigger": {}})").Require<EventTrigger>();
    std::string heard;
    // The letter is captured by value because it is a parameter of note, while the text is shared
    // by reference among the listeners.
    const auto note = [&](char c) { return [&heard, c](const PointerEvent&) { heard += c; }; };
    const int first = trigger.AddListener(PointerClick, note('a'));
    trigger.AddListener(PointerClick, note('b'));
    trigger.AddListener(Submit, note('s'));
    // The tap also selects the pad, which is what lets the return key reach it as Submit. The
    // trace is "ab" from this tap, "s" from the key, "b" once the first listener is removed, and
    // nothing from the last tap.
    Tap("pad");
    Input::Key("return", true);
    RunFrames();
    EXPECT_TRUE(Input::KeyWentDown("return"));
    trigger.RemoveListener(PointerClick, first);
    Tap("pad");
    trigger.RemoveAllListeners(PointerClick);
    Tap("pad");
    EXPECT_EQ(heard, "absb");
}

} // namespace
} // namespace vex
