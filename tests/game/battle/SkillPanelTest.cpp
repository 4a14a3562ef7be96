/*
 * Drives the skill buttons of the real battle scene and checks who gets one, what a click does and
 * when it can be clicked again. The fixture fills MainModel before a scene is opened, and tests
 * that change it open the scene again to see the effect. Begin then starts a battle that does not
 * end by itself, so that game time can be run up to just before and just after each expected
 * moment.
 */
#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Button.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/formation/Formation.h"
#include "game/battle/heroes/Hero.h"
#include "game/hubs/GameController.h"
#include "support/TroopTest.h"

namespace vex {
namespace {

using testing::ElementsAre;

// Seconds for which a team skill freezes the battle before it fires.
constexpr float kBanner = 1.3f;

/// The real scene, with the four classes that have a team skill, and Evan.
class SkillPanelTest : public TroopTest {
protected:
    // Without the two tutorial settings at the end, the first battle could be halted by a lesson
    // and upset the timing.
    SkillPanelTest() {
        MainModel::level = 12;
        MainModel::campData =
            Grid({{0, "SwordMan-1"}, {5, "IronGuard-1"}, {10, "Pikeman-1"}, {2, "Archer-1"}});
        MainModel::unitsUnlocked = {
            {"SwordMan", 4}, {"IronGuard", 4}, {"Pikeman", 4}, {"Archer", 4}};
        MainModel::heroData = HeroClass::Evan;
        MainModel::isFirstTimeShowSkill = false;
        Store::SetInt("tutorial-x2-speed", 1);
    }

    /// Starts a battle that lasts: its one enemy is harmless and far away.
    static void Begin() {
        OpenBattleScene();
        // Taken before the dummy arrives, so that the loop below kills the level's own enemies and
        // spares it. The dummy is placed before they die, which leaves the enemy side never empty.
        const UnitList army = Field().BotUnits();
        PlaceDummy(Team::Bot, {60, 0});
        for (Unit* enemy : army)
            enemy->Die();
        World::Find<GamePlayScene>()->TapToStartOnClick();
    }

    static Node& Part(const std::string& name) { return World::Scene().At(name); }
    static Button& Skill(const std::string& name) {
        return Part("btn-skill-" + name).Require<Button>();
    }
    // Keeps what follows the last dash, so "btn-skill-archer" becomes "archer", in the order of
    // the children.
    static std::vector<std::string> Shown(const std::string& container) {
        std::vector<std::string> names;
        for (const Node* button : Part(container).Children())
            names.push_back(button->name.substr(button->name.rfind('-') + 1));
        return names;
    }
    // The class must be on the field, since the result of the search is used unchecked.
    static Unit& Own(UnitClass unitClass) {
        return **std::ranges::find(Field().PlayerUnits(), unitClass, &Unit::GetUnitClass);
    }
    static Hero& TheHero() { return *World::Find<Hero>(); }
};

TEST_F(SkillPanelTest, ButtonsGoByTheBookAndByWhoIsOnTheField) {
    OpenBattleScene();
    // The first three buttons go to the right and the rest to the left, with the hero last.
    EXPECT_THAT(Shown("panel-right"), ElementsAre("archer", "swordman", "ironguard"));
    EXPECT_THAT(Shown("panel-left"), ElementsAre("pikeman", "hero"));
    EXPECT_FALSE(Skill("archer").interactable);

    // The archer's level is too low, the swordman has left the camp and Leo brings no button here,
    // so the two that remain move up to the right.
    MainModel::unitsUnlocked["Archer"] = 2;
    MainModel::campData[0] = nullptr;
    MainModel::heroData = HeroClass::Leo;
    OpenBattleScene();
    EXPECT_THAT(Shown("panel-right"), ElementsAre("ironguard", "pikeman"));
    EXPECT_THAT(Shown("panel-left"), testing::IsEmpty());

    MainModel::level = 1;
    OpenBattleScene();
    EXPECT_FALSE(Part("skill-panel").IsActive());
}

TEST_F(SkillPanelTest, EachTeamSkillFreezesTheBattleAndFiresOnce) {
    Begin();
    for (const auto& [name, troop] : {std::pair{"archer", UnitClass::Archer},
                                      {"swordman", UnitClass::SwordMan},
                                      {"ironguard", UnitClass::IronGuard},
                                      {"pikeman", UnitClass::Pikeman}}) {
        SCOPED_TRACE(name);
        Skill(name).Click();
        // A click during another skill's freeze must be ignored and not use up the button. The
        // pikeman comes last in the list, so his button is still unused in the turns before.
        Skill("pikeman").Click();
        EXPECT_EQ(Skill("pikeman").interactable, troop != UnitClass::Pikeman);
        // Looks 0.1 seconds before and after the end of the banner: frozen at 1.2, running again
        // at 1.4.
        RunSeconds(kBanner - 0.1f);
        EXPECT_TRUE(BattleField::isFreeze);
        RunSeconds(0.2f);
        EXPECT_FALSE(BattleField::isFreeze);
        EXPECT_EQ(Figure(Own(troop)).Current().Name(), "skill_1");
    }
    // Without timed skills a button stays spent, however long the battle lasts.
    RunSeconds(13);
    EXPECT_FALSE(Skill("archer").interactable);
}

TEST_F(SkillPanelTest, LastingSkillsEndAfterFourAndAHalfUnfrozenSeconds) {
    Begin();
    const std::pair<const char*, std::function<bool()>> skills[]{
        {"ironguard", [] { return Own(UnitClass::IronGuard).IsImmortal(); }},
        {"swordman", [] { return Figure(Own(UnitClass::SwordMan)).timeScale == 2; }}};
    for (const auto& [name, isOn] : skills) {
        Skill(name).Click();
        RunSeconds(kBanner + 2);
        // The three frozen seconds must not count. Since the banner the skill has run 2 + 2.4 =
        // 4.4 seconds at the first check and 4.6 at the second.
        GameController::FreezeBattle();
        RunSeconds(3);
        GameController::UnFreezeBattle();
        RunSeconds(2.4f);
        EXPECT_TRUE(isOn()) << name;
        RunSeconds(0.2f);
        EXPECT_FALSE(isOn()) << name;
    }
}

TEST_F(SkillPanelTest, CooldownsEndUnlessTheirFightersFell) {
    MainModel::remoteConfigValue.setTimingSkills = true;
    Begin();
    Skill("archer").Click();
    // The archer's ten seconds start only after the banner, so the button returns between 11.2 and
    // 11.4 seconds after the click.
    RunSeconds(kBanner + 9.9f);
    EXPECT_FALSE(Skill("archer").interactable);
    RunSeconds(0.2f);
    EXPECT_TRUE(Skill("archer").interactable);
    EXPECT_FALSE(Figure(Own(UnitClass::Archer)).Current(1));

    Skill("hero").Click();
    EXPECT_FALSE(BattleField::isFreeze);
    // The hero's skill has no banner. His twelve seconds of cooldown follow about 1.2 seconds
    // after the click.
    RunSeconds(1.2f + 11.9f);
    EXPECT_FALSE(Skill("hero").interactable);
    RunSeconds(0.2f);
    EXPECT_TRUE(Skill("hero").interactable);

    // The hero goes first, as the archer's click freezes the battle and could make his be ignored.
    for (const char* name : {"hero", "archer"})
        Skill(name).Click();
    RunSeconds(5);
    Own(UnitClass::Archer).Die();
    TheHero().Die();
    // With the five seconds before, this is longer than either cooldown, so a living fighter would
    // have his button back. For the fallen the mask stays full.
    RunSeconds(10);
    for (const char* name : {"hero", "archer"}) {
        EXPECT_FALSE(Skill(name).interactable);
        EXPECT_EQ(Skill(name).Self().At("mask").Require<Image>().fill, 1);
    }
}

TEST_F(SkillPanelTest, NoFreezeOutlastsTheBattle) {
    for (const bool isTutorial : {true, false}) {
        MainModel::isFirstTimeShowSkill = isTutorial;
        Begin();
        // By now the tutorial has frozen the battle by itself; without it the archer's skill has
        // to do so.
        RunSeconds(1.1f);
        if (!isTutorial)
            Skill("archer").Click();
        ASSERT_TRUE(BattleField::isFreeze);
        // The only enemy left is the dummy, so its death ends the battle in the middle of the
        // freeze.
        Field().BotUnits()[0]->Die();
        EXPECT_FALSE(BattleField::isFreeze);
    }
}

TEST_F(SkillPanelTest, TheTutorialWaitsForAnotherBattleWhenNoSkillIsLeft) {
    MainModel::isFirstTimeShowSkill = true;
    MainModel::unitsUnlocked = {{"Archer", 4}};
    Begin();
    EXPECT_FALSE(Skill("archer").interactable);
    // The only team skill is lost before the tutorial begins. It must then neither freeze the
    // battle nor lock the other buttons, and the flag stays set for a later battle.
    Own(UnitClass::Archer).Die();
    RunSeconds(1.1f);
    EXPECT_FALSE(BattleField::isFreeze);
    EXPECT_TRUE(Part("btn-pause").Require<Button>().interactable);
    EXPECT_TRUE(Skill("hero").interactable);
    EXPECT_TRUE(MainModel::isFirstTimeShowSkill);
}

TEST_F(SkillPanelTest, TheHeroStandsBehindTheArmyAndSharesItsRetryBoost) {
    MainModel::isRetry = true;
    OpenBattleScene();
    // Slot 8 is free in this camp. The multiplication comes before the division, so that whole
    // numbers lose only the last fraction.
    EXPECT_EQ(TheHero().Position(), Field().playerFormation->GetSlotPosition(8));
    EXPECT_EQ(TheHero().GetHealth(), TheHero().BaseHealth() * 130 / 100);
    EXPECT_EQ(Camera::Main().size, 6);

    // With slot 14 taken as well, the hero has to stand further back, outside the usual view. The
    // camera widens from 6 to about 6.6 to show him and is back at 6 after 1.3 seconds.
    MainModel::campData[14] = Troop("Archer-1");
    Begin();
    EXPECT_THAT(TheHero().Position(), IsNear(-10.4f, -1.2f));
    RunSeconds(0.6f);
    EXPECT_NEAR(Camera::Main().size, 6.6f, 0.03f);
    RunSeconds(0.7f);
    EXPECT_EQ(Camera::Main().size, 6);
}

} // namespace
} // namespace vex
