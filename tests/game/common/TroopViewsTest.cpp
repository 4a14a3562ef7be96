/*
 * Checks the views that show troops and keys: the group of fighters, the unit card and the key
 * bar. A view is built in the scene from a troop, a template or a piece of JSON, driven through
 * its own calls, and then judged by its child nodes, its sprites and the troop it holds. The key
 * test also writes MainModel's key counter directly, so what the bar shows depends on which update
 * call follows the write.
 */
#include "engine/animation/Rig.h"
#include "engine/render/Image.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/common/ItemUnitInfo.h"
#include "game/common/TripleKey.h"
#include "game/common/UnitGroup.h"
#include "game/config/UnitClasses.h"
#include "game/hubs/MainController.h"
#include "support/GameTest.h"

#include <set>

namespace vex {

namespace {

class UnitGroupTest : public GameTest {
protected:
    static UnitGroup& View(std::string_view troop) {
        return UnitGroup::CreateView(Troop(troop), World::Scene());
    }
    // Takes the inside of a JSON object without its braces, so a test names just the fields it
    // needs.
    static UnitGroup& Slot(const std::string& fields) {
        return Spawn(R"({"UnitGroup": {)" + fields + "}}").Require<UnitGroup>();
    }
};

TEST_F(UnitGroupTest, EveryTroopHasAViewWithItsFightersAndMotions) {
    for (const auto& [name, config] : MainModel::unitSystem) {
        // A class that no rarity pool lists is passed over, so only classes with a rarity must
        // have a view here.
        if (!UnitRarityPools::FindRarityOf(config.unitClass))
            continue;
        for (const UnitGroupInfo& troop : config.unitInfos) {
            UnitGroup& view = UnitGroup::CreateView(&troop, World::Scene());
            EXPECT_EQ(view.Data(), &troop);
            EXPECT_EQ(std::ssize(view.Self().GetAllInChildren<Rig>()), troop.count)
                << troop.ToString();
            view.OnSelect();
            view.OnDeselect();
            view.AutoAnimate();
        }
    }
}

// Class and level must both match, and level 10 is the top, so even two Orc-10 are no pair.
TEST_F(UnitGroupTest, OnlyTwinsBelowTheTopLevelMerge) {
    EXPECT_TRUE(View("Orc-9").Equal(&View("Orc-9")));
    EXPECT_FALSE(View("Orc-10").Equal(&View("Orc-10")));
    EXPECT_FALSE(View("Orc-2").Equal(&View("Orc-3")));
    EXPECT_FALSE(View("Orc-2").Equal(&View("Ninja-2")));
    EXPECT_FALSE(View("Orc-2").Equal(nullptr));
}

TEST_F(UnitGroupTest, AViewChangesItsSkinLineInAPuffOfSmoke) {
    // The node is fetched before the skin changes and searched afterwards, so the view has to swap
    // its figures in place and keep its own node.
    const Node& view = View("Archer-2").Self();
    MainController::UpdateSkin(SkinType::Jinglet);
    for (const Rig* figure : view.GetAllInChildren<Rig>())
        EXPECT_EQ(figure->Data().Name(), "troops/archer-jinglet");
    EXPECT_TRUE(view.Find("fx-smoke-explosion"));
}

TEST_F(UnitGroupTest, AScaleableGroupWaitsForALevelAndIsEmptyWithNothingToBecome) {
    UnitGroup& group = Slot(R"("unitClass": "Scaleable")");
    // Level -1 leaves the group waiting even though a class is on offer; a real level with an
    // empty list turns it into Null with no children.
    group.Set(-1, {UnitClass::Orc});
    EXPECT_EQ(group.unitClass, UnitClass::Scaleable);
    group.Set(3, {});
    EXPECT_EQ(group.unitClass, UnitClass::Null);
    EXPECT_EQ(group.Self().ChildCount(), 0);
}

TEST_F(UnitGroupTest, AScaleableGroupPrefersItsListsToThePlayersArmy) {
    UnitGroup& mirror = Slot(R"("unitClass": "Scaleable")");
    mirror.Set(4, {UnitClass::Orc});
    EXPECT_EQ(mirror.Data(), Troop("Orc-4"));
    EXPECT_EQ(mirror.health, Troop("Orc-4")->health);
    EXPECT_EQ(mirror.Self().ChildCount(), 1);

    // The Orc offered by the caller must never be drawn while the slot has lists of its own. If
    // both lists are equally likely, twelve draws miss one of them about once in 2048 runs.
    std::set<UnitClass> drawn;
    for (int draw = 0; draw < 12; ++draw) {
        UnitGroup& listed = Slot(
            R"("unitClass": "Scaleable", "customUnitClass": ["Witch"], "rareUnitClass": ["Ninja"])");
        listed.Set(1, {UnitClass::Orc});
        drawn.insert(listed.unitClass);
    }
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(UnitClass::Witch, UnitClass::Ninja));
}

using ItemUnitInfoTest = GameTest;

TEST_F(ItemUnitInfoTest, ShowsItsTroopAndOneMarkAtMost) {
    Node& node = Template::Load("common/unit-card").Instantiate();
    auto& card = node.Require<ItemUnitInfo>();
    const auto picture = [&](const char* name) {
        return node.At(name).Require<Image>().sprite.Name();
    };
    card.Init(Troop("ThunderBeast-7"));
    EXPECT_EQ(picture("card"), "ui/panels/card-legendary");
    EXPECT_EQ(picture("avatar"), "troops/thunderbeast/portrait-7");
    EXPECT_EQ(picture("icon-type"), "ui/types/sword");
    EXPECT_EQ(picture("icon-level"), "ui/levels/7");

    // The second call has to switch off the mark set by the first, or both would show.
    card.ShowNoticeBarrack();
    card.ShowNotice();
    EXPECT_TRUE(node.At("mark-camp").IsActive());
    EXPECT_FALSE(node.At("mark-barrack").IsActive());
}

using TripleKeyTest = GameTest;

TEST_F(TripleKeyTest, ShowsThreeKeysAtMostAndSpendsTheLastFirst) {
    MainModel::keyCount = 5;
    Node& node = Template::Load("common/key-bar").Instantiate();
    auto& bar = node.Require<TripleKey>();
    RunFrames();
    bar.AddKey();
    EXPECT_EQ(bar.KeyCount(), 3);

    int opened = 0;
    // The last key, key-2, is emptied at once, while the callback comes later: none has run right
    // after the call, and one has after 0.6 seconds.
    bar.UseKey({5, 5}, [&] { ++opened; });
    EXPECT_EQ(node.At("key-1").Require<Image>().sprite.Name(), "ui/icons/key");
    EXPECT_EQ(node.At("key-2").Require<Image>().sprite.Name(), "ui/icons/key-empty");
    EXPECT_EQ(opened, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(node.ChildCount(), 3);

    // The popup's update leaves the bar at the 2 keys that remain of 3. The other update makes it
    // take the new count of 1, so the next free slot is the second one, key-1.
    MainModel::keyCount = 1;
    MainController::Update9ChestKeysInPopup();
    EXPECT_EQ(bar.KeyCount(), 2);
    MainController::Update9ChestKeys();
    EXPECT_EQ(bar.NextSlot(), node.At("key-1").Position());
}

} // namespace

} // namespace vex
