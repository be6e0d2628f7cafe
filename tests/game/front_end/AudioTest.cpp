/*
 * Checks sound effects, music and the volume widgets through the audio system's play history and
 * the stored volumes. Each test installs the front end in a FrontEndTestRuntime; where starting up
 * may already have played something, it notes the history's length before acting and compares what
 * was added. Stored volumes that a test wants to be picked up at start are written before Install.
 * Widgets that a test builds itself must be wired and injected before they first run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/front_end/VolumeWidgets.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace engine {
// Volumes are products such as 0.4 * 0.5 and may be off in the last digits, hence the tolerance.
// Defined in PlayRecord's own namespace so that comparing vectors of records finds it.
bool operator==(const PlayRecord& a, const PlayRecord& b) {
    return a.clip == b.clip && std::abs(a.volume - b.volume) < 1e-5f && a.loop == b.loop;
}
void PrintTo(const PlayRecord& r, std::ostream* out) {
    *out << r.clip << "@" << r.volume << (r.loop ? " looping" : "");
}
}  // namespace engine

namespace game {
namespace {

using testing::FrontEndTestRuntime;

// Returns copies, so later plays do not change the result. A start beyond the end is cut to the
// history's size and gives an empty list.
std::vector<engine::PlayRecord> Since(const engine::AudioSystem& audio, std::size_t from) {
    const auto& history = audio.History();
    return {history.begin() + static_cast<std::ptrdiff_t>(std::min(from, history.size())),
            history.end()};
}

// A play is recorded at volume times scale. At full volume "Click" at 0.5 gives 0.5; after
// SetVolume(0.4) "LevelUp" at 0.5 gives 0.2. An unknown name is logged and adds no record.
TEST(VexaSfxTest, EffectsPlayAtTheStoredVolumeTimesTheirScale) {
    FrontEndTestRuntime f;
    f.Install();
    auto& sfx = f.Resolve<VexaSfx>();
    auto& audio = f.test.audio();
    const std::size_t before = audio.History().size();
    EXPECT_FALSE(f.test.prefs().HasKey("VexaSfx_volume"));  // a first run plays at full volume
    sfx.Play(ESfxKey::Gift);
    sfx.Play("Click", 0.5f);
    sfx.SetVolume(0.4f);
    sfx.Play(ESfxKey::LevelUp, 0.5f);
    sfx.Play("NoSuchEffect");
    EXPECT_EQ(Since(audio, before),
              (std::vector<engine::PlayRecord>{
                  {"Gift", 1, false}, {"Click", 0.5f, false}, {"LevelUp", 0.2f, false}}));
    EXPECT_FLOAT_EQ(f.test.prefs().GetFloat("VexaSfx_volume"), 0.4f);
    EXPECT_TRUE(f.test.log().Contains("NoSuchEffect"));
}

TEST(VexaSfxTest, ANewRunReadsTheStoredVolume) {
    FrontEndTestRuntime f;
    // Written before Install, because the stored volume is read when the effects player is set up.
    f.test.prefs().SetFloat("VexaSfx_volume", 0.25f);
    f.Install();
    EXPECT_FLOAT_EQ(f.Resolve<VexaSfx>().Volume(), 0.25f);
}

// Music is told from effects by its loop flag. The result refers into the history, so use it
// before anything else plays; without music it refers to a static empty record that outlives the
// call.
const engine::PlayRecord& LastMusic(const engine::AudioSystem& audio) {
    static const engine::PlayRecord none{};
    for (auto it = audio.History().rbegin(); it != audio.History().rend(); ++it) {
        if (it->loop)
            return *it;
    }
    return none;
}

// The stored 0.4 is halved to 0.2 for the menu track.
TEST(VexaMusicTest, TheMenuTrackPlaysAtHalfTheVolumeWhenItStarts) {
    FrontEndTestRuntime f;
    f.test.prefs().SetFloat("music-volume", 0.4f);
    f.Install();
    f.test.Step();
    // MusicHandler starts the menu music; the stored volume was read on waking.
    EXPECT_EQ(LastMusic(f.test.audio()), (engine::PlayRecord{"menu", 0.2f, true}));
    auto& music = f.Resolve<VexaMusic>();

    music.SetVolume(0.8f);  // the half rule belongs to Play only
    EXPECT_FLOAT_EQ(VexaMusic::Volume(), 0.8f);
    music.SetVolume(1.5f);
    // The volume in use stops at 1 although 1.5 was asked for.
    EXPECT_FLOAT_EQ(VexaMusic::Volume(), 1);
    EXPECT_FLOAT_EQ(f.test.prefs().GetFloat("music-volume"), 1.5f);  // stored as given

    music.Play("Gameplay");
    // The name is matched without regard to case, and this track plays at the full volume of 1,
    // not at half.
    EXPECT_EQ(LastMusic(f.test.audio()), (engine::PlayRecord{"gameplay", 1, true}));
    music.Play("Silence");
    EXPECT_TRUE(
        f.test.log().Contains("VexaMusic: Could not find music 'Silence' in Resources/Music/"));
    // A name that is not found is logged and leaves the current track playing.
    EXPECT_TRUE(music.IsPlaying());
}

TEST(VexaMusicTest, StopAndRestart) {
    FrontEndTestRuntime f;
    f.Install();
    auto& music = f.Resolve<VexaMusic>();
    f.test.Step();
    ASSERT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    const std::size_t before = f.test.audio().History().size();
    music.Restart();
    EXPECT_TRUE(music.IsPlaying());
    // Restart plays the same track anew, so it adds a record, and the menu track is halved again:
    // volume 1 gives 0.5.
    EXPECT_EQ(Since(f.test.audio(), before),
              (std::vector<engine::PlayRecord>{{"menu", 0.5f, true}}));
}

// The steps run in one runtime, so what is expected depends on the music left by the step before.
// A new record appears when the kind of music changes; going from one offline level to another
// keeps the track running.
TEST(MusicHandlerTest, GameplayMusicOnlyInTheOfflineLevels) {
    FrontEndTestRuntime f;
    f.Install({}, "MainMenu");
    f.test.Step();
    const struct {
        const char* scene;
        const char* plays;  // nullptr: nothing new
    } steps[] = {
        {"Map", nullptr},
        {"OfflineSudokuGameplay", "gameplay"},
        {"OfflineSudokuGameplay", nullptr},  // a retry after a defeat
        {"OfflineGameplay", nullptr},
        {"Map", "menu"},
        {"online-gameplay", nullptr},  // the online match counts as a menu
        {"OfflineGameplay", "gameplay"},
        {"online-gameplay", "menu"},
    };
    for (const auto& step : steps) {
        const std::size_t before = f.test.audio().History().size();
        f.runtime.LoadScene(step.scene);
        // Two frames give the music handler time to react to the new scene.
        f.test.StepFrames(2);
        std::vector<engine::PlayRecord> expected;
        // At the default volume of 1 the menu track is recorded at 0.5 and the gameplay track at
        // 1.
        if (step.plays != nullptr)
            expected.push_back({step.plays, std::string(step.plays) == "menu" ? 0.5f : 1, true});
        EXPECT_EQ(Since(f.test.audio(), before), expected) << step.scene;
    }
}

// One pair of sprites shared by both toggles; the checks compare an image's sprite with these.
struct Models {
    engine::Sprite on = engine::Sprite::Load(QUOREL_ASSETS_DIR "/sprites/ui-icons/SoundOn.svg");
    engine::Sprite off = engine::Sprite::Load(QUOREL_ASSETS_DIR "/sprites/ui-icons/SoundOff.svg");
};

TEST(VolumeWidgetsTest, ImageTogglesFlipTheVolumeAndTheMusic) {
    FrontEndTestRuntime f;
    f.Install({}, "MainMenu");
    Models sprites;
    engine::GameObject& settings = f.runtime.CreateObject("Settings");
    auto& sfxImage = settings.CreateChild("Sfx").AddComponent<engine::Image>();
    auto& musicImage = settings.CreateChild("Music").AddComponent<engine::Image>();
    auto& sfxToggle = sfxImage.GetGameObject().AddComponent<VexaSfxImageToggle>();
    sfxToggle.Sprites.push_back({sprites.on, sprites.off, &sfxImage});
    auto& musicToggle = musicImage.GetGameObject().AddComponent<VexaMusicImageToggle>();
    musicToggle.Models.push_back({sprites.on, sprites.off, &musicImage});
    // The toggles were added by hand, so their dependencies are injected here, after their sprites
    // are set and before the first step runs them.
    f.Container().Inject(settings);
    f.test.Step();
    auto& music = f.Resolve<VexaMusic>();
    EXPECT_TRUE(sfxToggle.IsOn());
    EXPECT_EQ(sfxImage.GetSprite(), sprites.on);

    sfxToggle.OnPointerClick({});
    EXPECT_FLOAT_EQ(f.Resolve<VexaSfx>().Volume(), 0);
    EXPECT_EQ(sfxImage.GetSprite(), sprites.off);

    // Turning music off through the image toggle both mutes and stops it, which the plain toggle
    // in the next test does not.
    musicToggle.OnPointerClick({});
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FLOAT_EQ(VexaMusic::Volume(), 0);
    const std::size_t before = f.test.audio().History().size();
    musicToggle.OnPointerClick({});
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(VexaMusic::Volume(), 1);
    EXPECT_EQ(Since(f.test.audio(), before).size(), 1u);  // the track again from its start
    EXPECT_EQ(musicImage.GetSprite(), sprites.on);
}

TEST(VolumeWidgetsTest, SlidersAndTogglesSetTheVolumeOnly) {
    FrontEndTestRuntime f;
    f.Install({}, "MainMenu");
    engine::GameObject& settings = f.runtime.CreateObject("Settings");
    // Kept inactive while the parts are put together, so the widgets wake with their slider,
    // toggle and dependencies in place.
    settings.SetActive(false);
    auto& slider = settings.CreateChild("SfxSlider").AddComponent<engine::Slider>();
    auto& toggle = settings.CreateChild("MusicToggle").AddComponent<engine::Toggle>();
    settings.AddComponent<VexaSfxSlider>()._slider = &slider;
    settings.AddComponent<VexaMusicToggle>()._toggle = &toggle;
    // Set before activation, so the slider has to take up 0.3 by reading the current volume.
    f.Resolve<VexaSfx>().SetVolume(0.3f);
    f.Container().Inject(settings);
    settings.SetActive(true);
    EXPECT_FLOAT_EQ(slider.Value(), 0.3f);
    EXPECT_TRUE(toggle.IsOn());

    slider.SetValue(0.7f);
    // Moving the slider writes through to the stored volume at once.
    EXPECT_FLOAT_EQ(f.test.prefs().GetFloat("VexaSfx_volume"), 0.7f);
    toggle.SetIsOn(false);
    EXPECT_FLOAT_EQ(VexaMusic::Volume(), 0);
    EXPECT_TRUE(f.Resolve<VexaMusic>().IsPlaying());  // the plain toggle leaves the music be
}

}  // namespace
}  // namespace game
