#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace vex {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourcePlaysForItsLengthInRealTimeAtItsPitch) {
    auto& source = Spawn(R"({"AudioSource": {"sound": "win", "pitch": 2, "playOnEnable": true}})")
                       .Require<AudioSource>();
    Time::SetScale(0);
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
    source.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AnUnknownSoundIsNamed) {
    Spawn(R"({"AudioSource": {"sound": "kazoo", "playOnEnable": true}})");
    ExpectErrors({"no sound \"kazoo\""});
}

} // namespace
} // namespace vex
