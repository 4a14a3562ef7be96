#include "engine/render/Label.h"
#include "engine/render/Font.h"
#include "support/EngineTest.h"

namespace vex {
namespace {

class Labels : public EngineTest {
protected:
    Label& _label = Spawn(R"({"Label": {}})").Require<Label>();
};

TEST_F(Labels, TagsNestAndAnythingElseIsText) {
    _label.text = "a<color=#ff0000>é<size=50%><b>c</b></size></color></color><sprite=coin><x> 1<2";
    EXPECT_EQ(_label.PlainText(), "aéc<x> 1<2");
    const auto& letters = _label.Layout().letters;
    ASSERT_EQ(letters.size(), 11u);
    EXPECT_EQ(letters[1].letter.code, U'é');
    EXPECT_EQ(letters[2].letter.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(letters[2].letter.size, 20);
    EXPECT_TRUE(letters[2].letter.bold);
    EXPECT_EQ(letters[3].letter.sprite.Name(), "ui/icons/coin");
    EXPECT_FALSE(letters[4].letter.color);
    EXPECT_EQ(letters[4].letter.size, 40);

    _label.text = "<sprite=nothing>\xe2\x82";
    EXPECT_FALSE(_label.Layout().letters.empty());
    ExpectErrors({"ui/icons/nothing"});
}

TEST_F(Labels, CapitalsAreCentredAndAlignmentPicksTheSide) {
    _label.text = "PLAY";
    _label.Self().SetSize({400, 100});
    EXPECT_NEAR(_label.Layout().letters[0].pen.y + Font::CapHeight() * 20, 50, 0.01);
    EXPECT_NEAR(_label.Layout().bounds.Center().x, 200, 0.01);

    _label.align = TextAlign::Right;
    _label.verticalAlign = VerticalAlign::Top;
    EXPECT_THAT(_label.Layout().bounds.max, IsNear(400, 100));
}

TEST_F(Labels, TextWrapsAndShrinksIntoItsBox) {
    _label.text = "Merge two equal troops to get a stronger one";
    EXPECT_EQ(_label.Layout().lineCount, 1);
    _label.Self().SetSize(_label.PreferredSize());
    EXPECT_EQ(_label.Layout().scale, 1);

    _label.Self().SetSize({300, 80});
    const float unwrapped = _label.Layout().scale;
    EXPECT_NEAR(_label.Layout().bounds.Size().x, 300, 0.5);

    _label.wrap = true;
    EXPECT_GT(_label.Layout().scale, unwrapped * 1.5f);
    EXPECT_LE(_label.Layout().bounds.Size().x, 300.5f);
    EXPECT_LE(_label.Layout().bounds.Size().y, 80.5f);
    EXPECT_GT(_label.PreferredSize().y, 80);

    _label.text = "Unbreakablylongword\n\nx";
    _label.Self().SetSize({100, 0});
    EXPECT_EQ(_label.Layout().lineCount, 3);
    EXPECT_LE(_label.Layout().bounds.Size().x, 100.5f);
}

} // namespace
} // namespace vex
