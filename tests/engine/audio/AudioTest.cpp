/*
 * Checks when a source counts as playing, how sounds are looked up from two threads, and how an
 * unknown name is reported. The tests ask the source for its state after stepping engine time, so
 * lengths are worked out from the sound itself.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <ranges>
#include <thread>

namespace vex {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourcePlaysForItsLengthInRealTimeAtItsPitch) {
    auto& source = Spawn(R"({"AudioSource": {"sound": "win", "pitch": 2, "playOnEnable": true}})")
                       .Require<AudioSource>();
    // Playback must go on although game time is frozen.
    Time::SetScale(0);
    // Pitch 2 halves the length, and this stops 0.1 seconds before the end. Neither the source's
    // own pause nor that of all audio may use up the rest, so 0.2 seconds more finish it.
    RunSeconds(source.sound.Seconds() / 2 - 0.1f);
    source.Pause();
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    Audio::SetPaused(true);
    RunSeconds(1);
    Audio::SetPaused(false);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Audio::TimesPlayed("win"), 1);
}

TEST_F(AudioTest, ALoopPlaysUntilItsNodeIsHidden) {
    auto& source = Spawn(R"({"AudioSource": {"sounds": ["click"], "loop": true, "mute": true}})")
                       .Require<AudioSource>();
    source.Play();
    RunSeconds(3);
    EXPECT_TRUE(source.IsPlaying());
    // Hiding stops the loop at once, without another frame.
    source.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASoundNamedOnTwoThreadsAtOnceIsOne) {
    const std::vector<std::string> names = Assets::List("sounds", ".ogg");
    std::vector<Sound> read;
    {
        // The thread joins at the end of this block, so "read" is complete before the checks below
        // use it.
        const std::jthread other([&] {
            for (const std::string& name : names)
                read.push_back(Sound::Named(name));
        });
        // Goes through the names in the opposite order, so the two threads load different sounds
        // first and cross on the way.
        for (const std::string& name : std::views::reverse(names))
            Sound::Named(name);
    }
    ASSERT_EQ(read.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(read[i], Sound::Named(names[i]));
        EXPECT_GT(read[i].Seconds(), 0);
    }
}

TEST_F(AudioTest, AnUnknownSoundIsNamed) {
    Spawn(R"({"AudioSource": {"sound": "kazoo", "playOnEnable": true}})");
    // The wrong name gives a logged error containing the sound, not an exception out of the spawn.
    ExpectErrors({"no sound \"kazoo\""});
}

} // namespace
} // namespace vex
