/*
 * Checks how a Label turns tagged text into placed letters, from parsing through wrapping and
 * shrinking to the height of capitals on screen. The tests set a label's fields or its node's size
 * and then read Layout() or PreferredSize() with no relayout call in between, so both must reflect
 * the latest values. Text in the world is measured in its own units, while two of the canvas tests
 * also run frames after changing the window or the scale.
 */
#include "engine/render/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

#include <set>

namespace vex {
namespace {

class Labels : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts from a fresh label with
    // default fields.
    Label& _label = Spawn(R"({"Label": {}})").Require<Label>();
};

TEST_F(Labels, TagsNestAndAnythingElseIsText) {
    // The 11 letters are a, é, c, the sprite and the seven characters of "<x> 1<2". The sprite
    // takes a place in the layout but adds nothing to PlainText(), and the surplus closing color
    // tag vanishes instead of showing as text.
    _label.text = "a<color=#ff0000>é<size=50%><b>c</b></size></color></color><sprite=coin><x> 1<2";
    EXPECT_EQ(_label.PlainText(), "aéc<x> 1<2");
    const auto& letters = _label.Layout().letters;
    ASSERT_EQ(letters.size(), 11u);
    EXPECT_EQ(letters[1].letter.code, U'é');
    EXPECT_EQ(letters[2].letter.color, (Color{1, 0, 0, 1}));
    // 50% of the default size of 40.
    EXPECT_EQ(letters[2].letter.size, 20);
    EXPECT_TRUE(letters[2].letter.bold);
    EXPECT_EQ(letters[3].letter.sprite.Name(), "ui/icons/coin");
    EXPECT_FALSE(letters[4].letter.color);
    EXPECT_EQ(letters[4].letter.size, 40);

    // The two bytes start a three-byte UTF-8 character that never ends. Neither they nor the
    // unknown sprite may leave the layout empty.
    _label.text = "<sprite=nothing>\xe2\x82";
    EXPECT_FALSE(_label.Layout().letters.empty());
    ExpectErrors({"ui/icons/nothing"});
}

TEST_F(Labels, CapitalsAreCentredAndAlignmentPicksTheSide) {
    _label.text = "PLAY";
    _label.Self().SetSize({400, 100});
    // Half of the letter size 40 times the cap height reaches the middle of a capital, which must
    // sit at half of the box height of 100.
    EXPECT_NEAR(_label.Layout().letters[0].pen.y + Font::CapHeight() * 20, 50, 0.01);
    EXPECT_NEAR(_label.Layout().bounds.Center().x, 200, 0.01);

    _label.align = TextAlign::Right;
    _label.verticalAlign = VerticalAlign::Top;
    EXPECT_THAT(_label.Layout().bounds.max, IsNear(400, 100));
}

TEST_F(Labels, TextWrapsAndShrinksIntoItsBox) {
    _label.text = "Merge two equal troops to get a stronger one";
    EXPECT_EQ(_label.Layout().lineCount, 1);
    // A box of exactly the preferred size must not shrink the text, so rounding may not tip it
    // over the edge.
    _label.Self().SetSize(_label.PreferredSize());
    EXPECT_EQ(_label.Layout().scale, 1);

    _label.Self().SetSize({300, 80});
    const float unwrapped = _label.Layout().scale;
    EXPECT_NEAR(_label.Layout().bounds.Size().x, 300, 0.5);

    _label.wrap = true;
    EXPECT_GT(_label.Layout().scale, unwrapped * 1.5f);
    EXPECT_LE(_label.Layout().bounds.Size().x, 300.5f);
    EXPECT_LE(_label.Layout().bounds.Size().y, 80.5f);
    // The preferred height is that of the wrapped text before shrinking, so it exceeds the box
    // that the shrunk text fits.
    EXPECT_GT(_label.PreferredSize().y, 80);

    _label.text = "Unbreakablylongword\n\nx";
    // A word too wide for the box shrinks instead of being split, and the empty line between the
    // two breaks still counts.
    _label.Self().SetSize({100, 0});
    EXPECT_EQ(_label.Layout().lineCount, 3);
    EXPECT_LE(_label.Layout().bounds.Size().x, 100.5f);
}

/// Where the text breaks: the first letter of each line.
std::string LineStarts(const Label& label) {
    std::string starts;
    float lastPen = -1;
    // Letters of one line must share exactly the same pen.y. Spaces are skipped so that one at a
    // break is not taken for the start of a line.
    for (const TextLayout::Placed& placed : label.Layout().letters)
        if (placed.pen.y != lastPen && placed.letter.code != U' ') {
            starts += static_cast<char>(placed.letter.code);
            lastPen = placed.pen.y;
        }
    return starts;
}

TEST_F(Labels, ALineBreaksNeitherAfterANumberNorBeforeASlash) {
    _label.text = "23% EPIC / 5% LEGENDARY";
    _label.wrap = true;
    // Without shrinking, the box width alone decides where the lines break.
    _label.shrink = false;
    const auto widthOf = [&](const char* text) {
        Label& measure = Spawn(R"({"Label": {}})").Require<Label>();
        measure.text = text;
        return measure.PreferredSize().x;
    };
    // The first width has room for the number and part of the next word, yet "5%" must move down
    // with "LEGENDARY". The second is just enough for the last line, and the slash must stay at
    // the end of the first.
    for (const char* fits : {"23% EPIC / 5% LEGEND", "5% LEGENDARY"}) {
        _label.Self().SetSize({widthOf(fits) + 1, 0});
        EXPECT_EQ(LineStarts(_label), "25") << fits;
    }
    _label.text = "Win 3 battles";
    _label.Self().SetSize({widthOf("Win 3 bat"), 0});
    EXPECT_EQ(LineStarts(_label), "W3");
}

TEST_F(Labels, PairsThatTheFontKernsSitCloserAndOthersDoNot) {
    // Each letter's own width is shaped once and kept, so later pairs share what earlier ones
    // found.
    const struct {
        const char32_t* pair;
        bool kerned;
    } pairs[] = {{U"AV", true},  {U"VA", true},  {U"To", true},  {U"AH", false},
                 {U"HA", false}, {U"oT", false}, {U"11", false}, {U"nn", false}};
    for (const auto& [pair, kerned] : pairs) {
        // A second letter of 0 asks for the first letter's own width, so the difference is how far
        // the pair is pulled together. Order matters: "To" is kerned and "oT" is not.
        const float closer = Font::Advance(pair[0], 0) - Font::Advance(pair[0], pair[1]);
        if (kerned)
            EXPECT_GT(closer, 0.05f) << static_cast<char>(pair[0]) << static_cast<char>(pair[1]);
        else
            EXPECT_NEAR(closer, 0, 0.002f)
                << static_cast<char>(pair[0]) << static_cast<char>(pair[1]);
    }
}

/// The height of the label's smallest capitals in pixels of the window.
float DrawnCapitals(const Label& label) {
    float smallest = 1e9f;
    for (const TextLayout::Placed& placed : label.Layout().letters)
        smallest = std::min(smallest, placed.letter.size);
    // The determinant is the area scale; divided by the length of the x axis it leaves the scale
    // across the line of text. Scales of 2 by 3 give 6 / 2 = 3, and rotation or mirroring does not
    // change the result.
    const Affine toScreen = Camera::ToScreen() * label.Self().ToWorld();
    return smallest * Font::CapHeight() * std::abs(toScreen.Determinant()) /
           glm::length(toScreen.x);
}

TEST_F(Labels, OnACanvasCapitalsStayFourteenPixelsTallUnderAnyScale) {
    Screen::SetSize({1024, 768});
    std::vector<const Label*> labels;
    for (const float scale : {1.0f, 0.9f, 0.6f, 2.0f}) {
        Node& canvas = Spawn(R"({"Canvas": {}, "children": [{"children": [{
            "size": [160, 30], "Label": {"text": "Once only. Yours for good!", "size": 30}}]}]})");
        canvas.Child(0).SetScale(scale);
        RunFrames();
        labels.push_back(&canvas.Child(0).Child(0).Require<Label>());
        EXPECT_NEAR(DrawnCapitals(*labels.back()), 14, 0.05) << scale;
    }
    // Narrower windows shrink everything alike.
    Screen::SetSize({800, 600});
    RunFrames();
    // The 14 pixels are not a floor at this width: 14 * 800 / 1024 is about 10.9.
    EXPECT_NEAR(DrawnCapitals(*labels[0]), 14 * 800 / 1024.0f, 0.05);
}

TEST_F(Labels, OnAWindowAsWideAsTheCanvasTextKeepsTheSizeItWasMadeAt) {
    _label.text = "Once only. Yours for good!";
    _label.size = 30;
    _label.Self().SetSize({160, 30});
    for (const Vec2& size : {Vec2{1280, 720}, Vec2{2560, 1080}}) {
        Screen::SetSize(size);
        Node& canvas = Spawn(R"({"Canvas": {}, "children": [{
            "size": [160, 30], "Label": {"text": "Once only. Yours for good!", "size": 30}}]})");
        RunFrames();
        // The sizes are compared in the labels' own units, not in pixels, and must match exactly a
        // label of the same box and text that has no canvas above it.
        EXPECT_EQ(canvas.Child(0).Require<Label>().Layout().letters[0].letter.size,
                  _label.Layout().letters[0].letter.size)
            << size.x;
    }
}

TEST_F(Labels, APulseOrAGrowingPopupLaysItsTextOutAFewTimesNotEachFrame) {
    Screen::SetSize({1024, 768});
    Node& canvas = Spawn(R"({"Canvas": {}, "children": [{"children": [{
        "size": [160, 30], "Label": {"text": "Once only. Yours for good!", "size": 30}}]}]})");
    Node& group = canvas.Child(0);
    const Label& label = group.Child(0).Require<Label>();
    // No frame runs between setting the scale and reading the layout.
    const auto letterSize = [&](float scale) {
        group.SetScale(scale);
        return label.Layout().letters[0].letter.size;
    };
    const float atRest = letterSize(1);
    for (const float pulse : {1.04f, 0.97f, 1.1f})
        EXPECT_EQ(letterSize(pulse), atRest) << pulse;
    std::set<float> grown;
    // About 60 scales may yield at most 6 different letter sizes, so the size has to move in steps
    // rather than follow the scale.
    for (float scale = 0.4f; scale <= 1; scale += 0.01f)
        grown.insert(letterSize(scale));
    EXPECT_LE(grown.size(), 6u);
}

TEST_F(Labels, TextInTheWorldShrinksIntoItsBoxWithoutAFloor) {
    _label.text = "Once only. Yours for good!";
    _label.size = 0.5f;
    _label.Self().SetSize({1, 0.5f});
    EXPECT_LT(_label.Layout().scale, 0.5f);
    // The letter size already includes the layout's scale: 0.5 times a scale below 0.5 is below
    // 0.25.
    EXPECT_LT(_label.Layout().letters[0].letter.size, 0.25f);
}

} // namespace
} // namespace vex
