/*
 * Tests the sound, message and money managers and the way from the title to the first scene. Most
 * tests write the static fields of MainModel or raise a hub event, let time pass, and then read
 * labels, audio sources or the scene name. The model has to be set before the call that reads it,
 * since writing a field alone notifies nobody. Simulated time drives the animations, while the
 * reading of scenes and rigs runs on a real thread and is waited for separately.
 */
#include "engine/animation/RigData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Label.h"
#include "engine/storage/Store.h"
#include "game/common/AudioHelper.h"
#include "game/common/AudioManager.h"
#include "game/common/CountUp.h"
#include "game/common/LoadingTips.h"
#include "game/common/MessageManager.h"
#include "game/common/MoneyManager.h"
#include "game/common/RoutineHost.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "game/loading/LoadingScene.h"
#include "game/state/Shared.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>

namespace vex {

namespace {

using AudioManagerTest = GameTest;
using MessageManagerTest = GameTest;
using LoadingTest = GameTest;

TEST_F(AudioManagerTest, TheTwoSettingsActApartAndAMutedSoundStillPlays) {
    AudioManager& audio = AudioManager::Instance();
    // The setting takes effect when HandleAudioData applies it to the sources.
    MainModel::soundState = 0;
    audio.HandleAudioData();
    MainController::onPlaySound.Raise("click");
    // Muting works through the volume: the sound is still started and counted, at volume 0.
    EXPECT_EQ(Audio::TimesPlayed("click"), 1);
    EXPECT_EQ(audio.GetSound("click")->source->volume, 0);
    EXPECT_EQ(Audio::EffectsVolume(), 0);
    EXPECT_EQ(audio.GetSound("bg-home")->source->volume, 1);

    // A volume asked for while sounds are off must not make them audible.
    audio.VolumeSound("click", 0.5f);
    EXPECT_EQ(audio.GetSound("click")->source->volume, 0);
    audio.MuteMusic();
    audio.TurnOnSound();
    // Turning sounds on restores the full volume, not the 0.5 asked for while muted, and leaves
    // the music muted.
    EXPECT_EQ(audio.GetSound("click")->source->volume, 1);
    EXPECT_EQ(audio.GetSound("bg-home")->source->volume, 0);
}

TEST_F(AudioManagerTest, StoppingTheMusicSparesTheEffects) {
    AudioManager& audio = AudioManager::Instance();
    audio.Play("bg-home");
    audio.Play("win");
    EXPECT_TRUE(audio.IsPlaying("bg-home"));
    audio.StopMusic();
    EXPECT_FALSE(audio.IsPlaying("bg-home"));
    EXPECT_TRUE(audio.GetSound("win")->source->IsPlaying());
}

TEST_F(AudioManagerTest, ASpawnedSoundGoesWhenItEndsAndSpawnedMusicIsOneAtATime) {
    AudioManager& audio = AudioManager::Instance();
    const Handle<Node> once = audio.Play("click", false, false);
    const Handle<Node> music = audio.Play("bg-home", true, true);
    // While one spawned track exists, a request for another returns the existing node, which goes
    // on with its first sound.
    EXPECT_EQ(audio.Play("bg-ingame", true, true), music.Get());
    EXPECT_TRUE(once);
    RunSeconds(1);
    EXPECT_FALSE(once);
    EXPECT_EQ(music->Require<AudioSource>().sound.Name(), "bg-home");
}

TEST_F(AudioManagerTest, ARowKeepsItsOwnVolumeAndAnEffectHidesATrackOfItsName) {
    Spawn(R"({"AudioManager": {"sounds": [{"name": "both", "clip": "win", "volume": 0.8}],
                               "musics": [{"name": "both", "clip": "bg-home"}]}})");
    // Fetched after the spawn, so that it is the manager with the two rows above.
    AudioManager& audio = AudioManager::Instance();
    const AudioSource& source = *audio.GetSound("both")->source;
    audio.Play("both");
    EXPECT_TRUE(source.IsPlaying());
    // IsPlaying asks for the track of that name, which was never started, while Play and GetSound
    // found the effect.
    EXPECT_FALSE(audio.IsPlaying("both"));
    audio.VolumeSound("both", 0.5f);
    EXPECT_EQ(source.volume, 0.5f);
    audio.TurnOnSound();
    // VolumeSound changes the source for the moment; the 0.8 of the row survives and comes back
    // here, and a spawned copy starts from it too.
    EXPECT_EQ(source.volume, 0.8f);
    EXPECT_EQ(audio.Play("both", false, false)->Require<AudioSource>().volume, 0.8f);
}

TEST_F(AudioManagerTest, APlacedSoundFadesWithItsDistanceFromTheCamera) {
    Node& node = Spawn(R"({"AudioSource": {}})");
    // The distance to (3, 4) is 5, half of the range of 10, which leaves half the volume.
    node.Add<AudioHelper>().Play3D(Sound::Named("click"), 10, true, {3, 4});
    EXPECT_FLOAT_EQ(node.Require<AudioSource>().volume, 0.5f);
    node.SetPosition({20, 0});
    RunFrames(2);
    // At 20, twice the range, the volume stops at 0 and does not turn negative.
    EXPECT_EQ(node.Require<AudioSource>().volume, 0);
}

TEST_F(AudioManagerTest, OnlyPlayingAnUnknownNameIsAnError) {
    // The spawning form answers an unknown name with null, so a caller who keeps the node has to
    // check it.
    EXPECT_EQ(AudioManager::Instance().Play("nothing", false, false), nullptr);
    AudioManager::Instance().Stop("nothing");
    AudioManager::Instance().Play("nothing");
    ExpectErrors({"Audio name not found"});
}

TEST_F(MessageManagerTest, AMessageIsDroppedWhileAnotherShows) {
    const Label& label = MessageManager::Instance().Self().At("message").Require<Label>();
    MainController::ShowMessage("first");
    RunSeconds(2.9f);
    // The first message is still up after 2.9 seconds, so this one is lost and not queued; at 3.1
    // seconds the label has stopped and accepts a new text.
    MainController::ShowMessage("second");
    EXPECT_EQ(label.text, "first");
    RunSeconds(0.2f);
    EXPECT_FALSE(label.IsRunning());
    MainController::ShowMessage("third");
    EXPECT_EQ(label.text, "third");
}

class MoneyManagerTest : public GameTest {
protected:
    Node& At(std::string_view path) const { return money.Self().At(path); }
    std::string Gold() const { return At("box-gold/amount").Require<Label>().text; }

    // Bound while the fixture is constructed, right after the GameTest part, so the manager has to
    // be available by then.
    MoneyManager& money = MoneyManager::Instance();
};

TEST_F(MoneyManagerTest, FollowsTheHubAtOnceAndCountsUpWhatItWasNotTold) {
    MainController::GainMoney(11345, 0, "test", CostCenterSourceType::free);
    // The box starts at 1000, and 12345 is shortened to 12.3K. Smaller amounts such as 2500 are
    // written in full, which is why std::stoi can read them below.
    EXPECT_EQ(Gold(), "12.3K");

    MainModel::totalGold = 500;
    money.UpdateMoneyBox();
    // No event is raised here, so the box stays at 500 until the animation counts it up; halfway
    // through the second it is near 1500.
    MainModel::totalGold = 2500;
    money.ShowMoneyBoxAnim();
    RunSeconds(0.5f);
    EXPECT_NEAR(std::stoi(Gold()), 1500, 60);
    RunSeconds(0.6f);
    EXPECT_EQ(Gold(), "2500");
}

TEST_F(MoneyManagerTest, CoinsLeaveOneAFrameAndAreCountedWhenTheyHaveLanded) {
    const int boxes = money.Self().ChildCount();
    MainModel::totalGold = 3000;
    money.PlayBonusGoldAnim(10);
    RunFrames(3);
    // Coins are children of the manager: one appears at once and one more in each of the three
    // frames.
    EXPECT_EQ(money.Self().ChildCount(), boxes + 4);
    RunSeconds(1);
    // The total is already 3000 in the model, but the box keeps the old amount until the coins
    // have landed.
    EXPECT_EQ(Gold(), "1000");
    RunSeconds(0.8f);
    EXPECT_EQ(money.Self().ChildCount(), boxes);
    EXPECT_EQ(Gold(), "3000");
}

TEST_F(MoneyManagerTest, CountsAnotherLabelUpAndThenRefreshesTheBoxes) {
    Label& label = Spawn(R"({"Label": {}})").Require<Label>();
    MainModel::totalGold = 7;
    money.PlayAnimIncreaseNumber(label, 0, 25000, 1, 0.5f);
    // The box still shows its old amount while the other label counts; the model's 7 appears only
    // when that count is over.
    EXPECT_EQ(Gold(), "1000");
    RunSeconds(0.6f);
    EXPECT_EQ(label.text, "25K");
    EXPECT_EQ(Gold(), "7");
}

TEST_F(MoneyManagerTest, ABoxThatHasNothingToCountLeavesTheOtherCounting) {
    // Gold is unchanged and has nothing to count, which must not end the count of the diamonds.
    MainModel::totalDiamond = 600;
    money.ShowMoneyBoxAnim();
    RunSeconds(0.5f);
    EXPECT_NEAR(std::stoi(At("box-diamond/amount").Require<Label>().text), 300, 50);
}

TEST_F(MoneyManagerTest, HidesInTheTowerAndTheMergeTutorial) {
    // "Home" comes last so that the boxes are visible again before the tutorial part hides them.
    for (const auto& [scene, shown] : {std::pair{"HeroTowerMode", false}, {"Home", true}}) {
        World::Scene().name = scene;
        World::onSceneLoaded.Raise();
        EXPECT_EQ(At("box-gold").IsActive(), shown) << scene;
    }
    TutorialShared::onPlayMerge.Raise({});
    EXPECT_FALSE(At("box-diamond").IsActive());
    TutorialShared::onStopMerge.Raise();
    EXPECT_TRUE(At("box-diamond").IsActive());
}

TEST_F(MoneyManagerTest, ThePlusButtonsWaitForTheShop) {
    for (const auto& [level, enabled] : {std::pair{2, false}, {3, true}}) {
        MainModel::level = level;
        money.EnableButtons();
        EXPECT_EQ(At("btn-add").IsActive(), enabled) << level;
    }
}

TEST_F(MoneyManagerTest, AnAmountCountsToItsEndWhateverTheDistance) {
    Label& label = Spawn(R"({"Label": {}})").Require<Label>();
    RunFrames();
    // The cases are a short way, no way at all, an end below the start, which keeps the start, and
    // the largest int, where a step past the end would overflow.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 3, "x3"}, {7, 7, "x7"}, {9, 2, "x9"}, {0, 2147483647, "x2147483647"}};
    for (const auto& [from, to, text] : cases) {
        RoutineHost::NewRoutine(CountUpAmount(&label, from, to, 0.5f));
        // Longer than the count of 0.5 seconds, so that no earlier routine writes to the label in
        // the next case.
        RunSeconds(0.6f);
        EXPECT_EQ(label.text, text);
    }
}

TEST_F(LoadingTest, TheFirstSceneFollowsProgress) {
    // Level 0 starts in the game. Level 1 goes to the tower while the tower level is below the
    // threshold, 0 < 3, and to the game once it reaches 3. Level 2 goes home, although 0 < 3 holds
    // there as well.
    const std::tuple<int, int, int, const char*> cases[] = {
        {0, 0, 0, "InGame"}, {1, 0, 3, "HeroTowerMode"}, {1, 3, 3, "InGame"}, {2, 0, 3, "Home"}};
    for (const auto& [level, towerLevel, threshold, scene] : cases) {
        MainModel::level = level;
        MainModel::levelTH = towerLevel;
        MainModel::levelToPlayTHBeforeBackToMainMenu = threshold;
        EXPECT_STREQ(LoadingScene::FirstScene(), scene);
    }
}

TEST_F(LoadingTest, TheTitleMakesTheFirstSceneAheadOnlyOnceItsOwnFirstFrameIsDrawn) {
    // As the game starts: the title is made before the first frame.
    World::LoadScene("Loading");
    World::EndFrame();
    RunFrames(1);
    EXPECT_EQ(World::PreparedScene(), nullptr);
    // Then as soon as its thread has read the scene and its rigs, while the title stays.
    Time::Suspend();
    // The thread works in real time, so the limit uses a real clock; it stops the loop if the
    // scene never comes.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!World::PreparedScene() && std::chrono::steady_clock::now() < end) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Resumed before the assertion, because a failing ASSERT leaves the test and would skip it.
    Time::Resume();
    ASSERT_NE(World::PreparedScene(), nullptr);
    EXPECT_EQ(World::PreparedScene()->name, LoadingScene::FirstScene());
}

TEST_F(LoadingTest, EveryRigIsReadBeforeTheTitleGoesHoweverLongTheReadingTakes) {
    // Frames without drawing come faster than the reading thread can keep up with, as on a slow
    // machine: the title must still have each rig read, once, before the first scene shows.
    Store::SetInt("service-consent", 1);
    World::LoadScene("Loading");
    World::EndFrame();
    RunSeconds(2.3f);
    ASSERT_EQ(World::SceneName(), LoadingScene::FirstScene());
    // The names come from the asset folders, so a new rig is covered by itself, but a new folder
    // has to be added here.
    for (const char* folder : {"troops", "heroes", "fx", "bosses", "props", "tower"})
        for (const std::string& name : Assets::List(fmt::format("rigs/{}", folder)))
            EXPECT_TRUE(RigData::IsLoaded(fmt::format("{}/{}", folder, name))) << name;
}

TEST_F(LoadingTest, ATransitionBlocksInputAndLoadsTheSceneThatWasAskedForFirst) {
    const Node& overlay = Template::Load("common/transition").Instantiate();
    GameController::LoadSceneHome();
    // The transition to "Home" is already under way, so this second request is ignored.
    GameController::LoadSceneGame();
    RunSeconds(1.6f);
    EXPECT_TRUE(overlay.At("transition-blocker").IsActive());
    EXPECT_NE(overlay.At("tip").Require<Label>().text, "");
    RunSeconds(0.2f);
    EXPECT_EQ(World::SceneName(), "Home");
}

TEST_F(LoadingTest, ATipNeverRepeatsUnlessThereIsNoOther) {
    // Repeated because a random draw could avoid the previous tip by luck.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(LoadingTips::DrawOtherTip(draw % 2, 2), 1 - draw % 2);
    EXPECT_EQ(LoadingTips::DrawOtherTip(0, 1), 0);
    // Without tips the index is still 0, so it does not prove that a tip exists.
    EXPECT_EQ(LoadingTips::DrawOtherTip(0, 0), 0);
}

} // namespace

} // namespace vex
