/*
 * Runs the audio system on its silent backend, with WAV files written on the spot, and reads back
 * the history of what would have been played. Clips are loaded through the system and played
 * through a source component, whose volume and loop settings must show up in the records.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

// A mono 16-bit WAV of the given length, silent.
std::string WriteWav(const std::filesystem::path& folder, const char* name, int rate, float seconds) {
    const auto path = (folder / name).string();
    // The fraction is cut off: 22050 Hz for 0.25 s gives 5512 samples, not 5512.5, so the length
    // comes out slightly short and is compared with a tolerance.
    const std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Copies the bytes as they lie in memory, which gives the little-endian fields WAV needs on a
    // little-endian machine.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: one channel of two-byte samples.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), silence.size());
    return path;
}

TEST(AudioTest, SilentBackendKeepsTheSameBehaviour) {
    testing::TestRuntime test;
    AudioSystem& audio = AudioSystem::Install(test.runtime(), false);
    ASSERT_TRUE(audio.IsSilent());
    auto click = audio.Load(WriteWav(test.dataFolder(), "click.wav", 22050, 0.25f), "Click");
    auto menu = audio.Load(WriteWav(test.dataFolder(), "menu.wav", 22050, 1.0f), "menu");
    ASSERT_TRUE(click && menu);
    EXPECT_NEAR(click->length, 0.25f, 1e-3);
    EXPECT_EQ(audio.Load(click->path, "Click"), click);  // cached

    auto& source = test.runtime().CreateObject("music").AddComponent<AudioSource>();
    source.SetVolume(0.5f);
    // The source's volume and the shot's multiply: 0.5 * 0.5 gives 0.25, and the next shot, at
    // full scale, gives 0.5.
    source.PlayOneShot(*click, 0.5f);
    source.PlayOneShot(*click);
    source.SetClip(menu);
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    const std::vector<PlayRecord>& history = audio.History();
    // Two one-shots and one Play; Stop adds no record.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].clip, "Click");
    EXPECT_FLOAT_EQ(history[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(history[1].volume, 0.5f);
    EXPECT_TRUE(history[2].loop);
}

TEST(AudioTest, MissingFileIsLoggedAndGivesNoClip) {
    testing::TestRuntime test;
    AudioSystem& audio = AudioSystem::Install(test.runtime(), false);
    EXPECT_EQ(audio.Load((test.dataFolder() / "none.wav").string(), "none"), nullptr);
    EXPECT_TRUE(test.log().ContainsAt(LogLevel::Error, "cannot load"));
}

}  // namespace
}  // namespace engine
