/*
 * Exercises the small gameplay helpers: text conversion, layer masks, damage numbers, camera
 * shake, pulses, dragging, rig widgets and button faces. The scene tests build nodes from JSON
 * text or a template, let time pass with RunSeconds or RunFrames, and then compare the state of
 * the nodes. Several helpers keep state that outlives a single call, such as the shake instance,
 * the attack callback and the dragged item, so the order of calls within a test matters.
 */
#include "engine/animation/Rig.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "game/common/AnimationExtensions.h"
#include "game/common/ButtonExtensions.h"
#include "game/common/CameraShake.h"
#include "game/common/DragHandler.h"
#include "game/common/FlyTextDamage.h"
#include "game/common/GameExtension.h"
#include "game/common/LayerUtility.h"
#include "game/common/SkeletonWidgetController.h"
#include "game/common/SkinExtensions.h"
#include "game/common/TrackerAttack.h"
#include "support/PointerTest.h"

namespace vex {

namespace {

using namespace GameExtension;
using testing::ElementsAre;
using HelpersTest = PointerTest;

TEST_F(HelpersTest, ListsAndMapsSurviveTheirTextsAndBadTextsFailWhole) {
    // The empty text is a valid empty list and not an error. The round trip can return the same
    // text because ParseData joins with the comma that was also used for reading.
    for (const char* text : {"", "5", "3,0,12"})
        EXPECT_EQ(ParseData(ConvertListData(text, ',').value()), text);
    // Entries keep the order of the text, b before a, but come back with ParseData's own
    // separators whatever they were read with.
    EXPECT_EQ(ParseData(ConvertDictionaryData("b=1;a=2", ';', '=').value()), "b:1,a:2");
    // A trailing separator, an empty item and a word that is no number each leave the whole result
    // without a value; the good items before them are not handed out.
    for (const char* text : {"1,", "1,,2", "x"})
        EXPECT_FALSE(ConvertListData(text, ',')) << text;
    // The last text repeats a key, which fails the conversion instead of letting one value win.
    for (const char* text : {"a", "a:x", "a:1,a:2"})
        EXPECT_FALSE(ConvertDictionaryData(text, ',', ':')) << text;
}

TEST_F(HelpersTest, ListsAreReorderedInPlace) {
    std::vector<int> list{1, 2};
    // Two items must come out swapped; a shuffle that left them in place would fail here.
    EXPECT_THAT(Shuffle(list), ElementsAre(2, 1));
    EXPECT_THROW(Swap(list, 0, 2), std::out_of_range);
    list.push_back(3);
    // Sort is ascending by key, so the keys -3, -2, -1 put the largest item first.
    Sort(list, [](int item) { return -item; });
    EXPECT_THAT(list, ElementsAre(3, 2, 1));
}

TEST_F(HelpersTest, ReadsLayerMasksAndTheCamerasView) {
    // The layer number wraps at 32: 33 becomes 1, and bit 1 is the mask 2.
    EXPECT_TRUE(LayerUtility::IsInLayer(33, 2));
    // Bits 2 and 5 are set, and the highest one is the answer.
    EXPECT_EQ(LayerUtility::GetLayerNumber(0b100100), 5);
    // An empty mask still gives a number, so the result alone cannot tell a caller that no layer
    // was set.
    EXPECT_EQ(LayerUtility::GetLayerNumber(0), 31);
    // Bits 0, 3 and 31 are set. The cast makes the mask negative, so the sign bit has to be listed
    // like the others.
    EXPECT_THAT(LayerUtility::GetAllLayerIndices(static_cast<int>(0x80000009)),
                ElementsAre(0, 3, 31));
    EXPECT_TRUE(PointInCameraView({0, 5}));
    EXPECT_FALSE(PointInCameraView({0, 7}));
}

TEST_F(HelpersTest, FloatingTextsRiseAndAreGoneWithinASecond) {
    // Handles can still be tested after their nodes are gone, which the last two checks rely on.
    const Handle<Node> damage = &Template::Load("common/damage-text").Instantiate();
    const Handle<Node> text = &Show(R"({"template": "common/fly-text"})");
    damage->Require<FlyTextDamage>().Init({1, 0, 0, 1}, "12");
    RunSeconds(0.6f);
    EXPECT_THAT(damage->At("fly").LocalPosition(), IsNear(0, 2.2f));
    EXPECT_THAT(text->At("label").AnchoredPosition(), IsNear(0, 100));
    RunSeconds(0.5f);
    EXPECT_FALSE(damage);
    EXPECT_FALSE(text);
}

TEST_F(HelpersTest, NumbersOfAMeleeNeverCoverEachOther) {
    // Three fighters side by side, each hit in turn, as in a thick fight.
    const Template number = Template::Load("common/damage-text");
    std::vector<Handle<FlyTextDamage>> shown;
    // Counts the pairs of numbers that overlap. The comparisons are strict, so rectangles that
    // merely touch do not count.
    const auto covered = [&shown] {
        std::vector<Rect> rects;
        // A number that has already vanished arrives here as null and is skipped.
        for (const FlyTextDamage* each : shown)
            if (each && each->IsPlain())
                rects.push_back(each->DrawnRect());
        int pairs = 0;
        // Starting j after i compares each pair once and no rectangle with itself.
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                pairs += rects[i].min.x < rects[j].max.x && rects[j].min.x < rects[i].max.x &&
                         rects[i].min.y < rects[j].max.y && rects[j].min.y < rects[i].max.y;
        return pairs;
    };
    for (int hit = 0; hit < 12; ++hit) {
        // The two remainders give six different spots in six hits, so twelve hits use each spot
        // twice.
        const Vec2 at{0.3f * static_cast<float>(hit % 3), 0.1f * static_cast<float>(hit % 2)};
        auto& flying = number.InstantiateAt<FlyTextDamage>(at);
        flying.Init({1, 0.27f, 0.29f, 1}, hit % 2 ? "-1050" : "-2440");
        shown.emplace_back(&flying);
        RunFrames(2);
        // Without a drawn width the overlap count would prove nothing about this number.
        ASSERT_GT(flying.DrawnRect().Size().x, 0);
        EXPECT_EQ(covered(), 0) << "after hit " << hit;
        // The numbers move, so the count is taken again a little later and not just where they
        // start.
        RunSeconds(0.05f);
        EXPECT_EQ(covered(), 0) << "after hit " << hit;
    }
    RunSeconds(0.3f);
    EXPECT_EQ(covered(), 0);
}

TEST_F(HelpersTest, AShakeHoldsItsGainForItsGameTime) {
    const Camera& camera = Spawn(R"({"Camera": {}, "CameraShake": {}})").Require<Camera>();
    CameraShake::Instance()->ShakeCamera(1.5f, 0.1f);
    // At scale 0 the 0.1 seconds of the shake do not run down, although 0.5 seconds pass.
    Time::SetScale(0);
    RunSeconds(0.5f);
    EXPECT_EQ(camera.shake, 1.5f);
    Time::SetScale(1);
    RunSeconds(0.15f);
    EXPECT_EQ(camera.shake, 0);
}

TEST_F(HelpersTest, APulseComesBackAndAClosedPanelHidesItsPopup) {
    Node& popup = Show(R"({"scale": 2, "children": [{"name": "panel"}]})");
    AnimationExtensions::AnimationScaleObject(popup, {3, 3}, true, 0.5f);
    AnimationExtensions::AnimationClosePopup(popup, 0.2f);
    // Each leg takes 0.5 seconds: up to 3, back to 2 at 1.0, and halfway up again at 1.25, which
    // is 2.5.
    RunSeconds(1.25f);
    EXPECT_NEAR(popup.Scale().x, 2.5f, 0.05f);
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(HelpersTest, AttacksShareTheLastCallback) {
    std::string calls;
    AnimationExtension::Attack(0.1f, [&] { calls += "a"; });
    AnimationExtension::Attack(0.2f, [&] { calls += "b"; });
    RunSeconds(0.3f);
    // The second call replaces the callback of the first, yet both delays still run out, so "b" is
    // heard twice.
    EXPECT_EQ(calls, "bb");
}

TEST_F(HelpersTest, AnItemComesLooseOnlyWhenHeldAndGoesBackOnRelease) {
    Show(R"({"name": "above", "children": [{"name": "list", "template": "ui/scroll-row",
        "children": [{"name": "item", "size": 200, "Group": {},
            "DragHandler": {"customerScrollRect": "list", "dragParent": "above"}}]}]})");
    RunFrames();
    const Node& item = At("item");
    // The start is expressed in the space of "above", the parent that the item gets while it is
    // dragged.
    const Vec2 place = At("above").ToWorld().Inverse().Point(item.Position());
    Tap("item");
    RunSeconds(0.5f);
    EXPECT_FALSE(DragHandler::IsCustomerDragged());

    Press(place);
    // The item comes loose after a hold without movement; the tap before was too short for that.
    RunSeconds(0.5f);
    Move({0, 400});
    EXPECT_EQ(DragHandler::itemBeingDragged.Get(), &item);
    EXPECT_NEAR(item.LocalPosition().y, 400, 1);
    Release();
    EXPECT_EQ(item.Parent(), &At("items"));
    EXPECT_FALSE(DragHandler::IsCustomerDragged());
}

TEST_F(HelpersTest, ARigWidgetListsAndPausesItsAnimations) {
    Node& chest = Show(R"({"Rig": {"rig": "props/chest", "animation": "idle", "speed": 3},
                           "SkeletonWidgetController": {"skeletonAnim": "."}})");
    auto& widget = chest.Require<SkeletonWidgetController>();
    SkinExtensions::SetMixSkin(*widget.skeletonAnim, "default", "gold");
    EXPECT_THAT(widget.skeletonAnim->Skins(), testing::ElementsAre("default", "gold"));
    // A new mix replaces the earlier one, and an unknown skin name is left out without spoiling
    // the rest.
    SkinExtensions::SetMixSkin(*widget.skeletonAnim, "gold", "no-such-skin");
    EXPECT_THAT(widget.skeletonAnim->Skins(), testing::ElementsAre("gold"));
    EXPECT_TRUE(widget.CheckExistAniamtion("open"));
    EXPECT_FALSE(widget.CheckExistAniamtion("Open"));
    widget.PlayAnimationWithName("open");
    EXPECT_FALSE(widget.IsAnimationPlaying("open"));
    widget.PauseAnimation();
    widget.ResumeAnimation();
    // Resuming ends at 1, not at the speed of 3 given in the text.
    EXPECT_EQ(widget.skeletonAnim->timeScale, 1);
}

TEST_F(HelpersTest, ARigWidgetHearsAnimationEventsOnlyWhileRegistered) {
    struct Widget : SkeletonWidgetController {
        using SkeletonWidgetController::RegisterEvent, SkeletonWidgetController::UnRegisterEvent;
        void HandleEvent(const TrackEntry&, const std::string& event) override { heard += event; }
        std::string heard;
    };
    Node& chest = Show(R"({"Rig": {"rig": "props/chest"}})");
    Widget widget;
    // This widget sits on no node, so its rig is assigned by hand before it can register.
    widget.skeletonAnim = &chest.Require<Rig>();
    widget.RegisterEvent();
    widget.skeletonAnim->onEvent.Raise({}, "early");
    widget.UnRegisterEvent();
    widget.skeletonAnim->onEvent.Raise({}, "late");
    EXPECT_EQ(widget.heard, "early");
}

TEST_F(HelpersTest, ADisabledButtonChangesItsFaceUntilItIsEnabled) {
    Node& button = Show(R"({"scale": 2, "Image": {}, "Button": {}})");
    ButtonExtensions::DisableButton(button, Sprite::Named("ui/icons/key-empty"));
    EXPECT_FALSE(button.Require<Button>().IsRunning());
    ButtonExtensions::EnableButton(button, Sprite::Named("ui/icons/key"));
    ButtonExtensions::EliminateAnim(button);
    EXPECT_TRUE(button.Require<Button>().IsRunning());
    EXPECT_EQ(button.Require<Image>().sprite.Name(), "ui/icons/key");
    // The node began at scale 2, so these calls also bring it back to normal size.
    EXPECT_THAT(button.Scale(), IsNear(1, 1));
}

} // namespace

} // namespace vex
