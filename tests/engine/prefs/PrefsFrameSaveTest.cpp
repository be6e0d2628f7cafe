/*
 * Checks when changed preferences reach the disk: at the end of a frame that changed a key, at
 * quit, and on loss of focus. A component writes keys from its update and shutdown callbacks while
 * the test steps a runtime. The tests then read the save count, or open the file through a second
 * PlayerPrefs to see what was really written.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PlayerPrefsInstaller.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {
using engine::testing::TestRuntime;

// Writes a key in the update of chosen frames, and at quit and destroy.
class PrefsWriter final : public Component {
public:
    PrefsWriter(PlayerPrefs& prefs, std::vector<std::int64_t> frames)
        : prefs_(&prefs), frames_(std::move(frames)) {}

protected:
    void Update() override {
        const std::int64_t frame = GetRuntime().Time().frameCount;
        // The expected save counts rely on the first Step running as frame 1: with frames 2, 3 and
        // 6 the count after each step reads 0, 1, 2, 2, 2, 3.
        if (std::find(frames_.begin(), frames_.end(), frame) != frames_.end()) {
            prefs_->SetInt("frame", static_cast<std::int32_t>(frame));
        }
    }
    void OnApplicationQuit() override { prefs_->SetString("quit", "yes"); }
    void OnDestroy() override { prefs_->SetString("destroyed", "yes"); }

private:
    // Borrowed, and still written to in OnDestroy, so the store has to outlive this component.
    PlayerPrefs* prefs_;
    std::vector<std::int64_t> frames_;
};

TEST(PrefsFrameSaveTest, AFrameThatChangedAKeyEndsWithASave) {
    TestRuntime test;
    PlayerPrefs& prefs = test.prefs();
    ASSERT_EQ(&test.runtime().Services().Get<PlayerPrefs>(), &prefs);
    test.runtime().CreateObject("writer").AddComponent<PrefsWriter>(
        prefs, std::vector<std::int64_t>{2, 3, 6});
    std::vector<int> savesAfterFrame;
    for (int frame = 1; frame <= 6; ++frame) {
        test.Step();
        savesAfterFrame.push_back(prefs.SaveCount());
        EXPECT_FALSE(prefs.HasUnsavedChanges());
    }
    EXPECT_EQ(savesAfterFrame, (std::vector<int>{0, 1, 2, 2, 2, 3}));
}

TEST(PrefsFrameSaveTest, TheFileHoldsEachFramesChangesAndWhatQuitStored) {
    TestRuntime test;
    const auto file = test.dataFolder() / PlayerPrefs::kFileName;
    PlayerPrefs& prefs = InstallPlayerPrefs(test.runtime(), std::make_shared<PlayerPrefs>(file));
    test.runtime().CreateObject("writer").AddComponent<PrefsWriter>(prefs,
                                                                    std::vector<std::int64_t>{2});
    test.Step();
    EXPECT_FALSE(std::filesystem::exists(file));
    test.Step();
    // A new store on the same path, so the value can only come from the file and not from the live
    // store's memory.
    EXPECT_EQ(PlayerPrefs(file).GetInt("frame"), 2);

    test.runtime().Quit();
    // One more step runs after the request to quit, so that both shutdown callbacks have written
    // before the file is read.
    test.Step();
    ASSERT_TRUE(test.runtime().HasQuit());
    const PlayerPrefs saved(file);
    EXPECT_EQ(saved.GetString("quit"), "yes");
    EXPECT_EQ(saved.GetString("destroyed"), "yes");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A change made outside any frame (a callback of the platform) is on disk as
// soon as the game loses focus, since a backgrounded game may be killed.
TEST(PrefsFrameSaveTest, LosingFocusSavesPendingChanges) {
    testing::TestRuntime test;
    const auto file = test.dataFolder() / PlayerPrefs::kFileName;
    PlayerPrefs& prefs = InstallPlayerPrefs(test.runtime(), std::make_shared<PlayerPrefs>(file));
    prefs.SetInt("zub", 45);
    // Gaining focus must not save. No Step runs in this test, so only the loss of focus below can
    // create the file.
    test.runtime().SetApplicationFocus(true);
    EXPECT_FALSE(std::filesystem::exists(file));
    test.runtime().SetApplicationFocus(false);
    EXPECT_EQ(PlayerPrefs(file).GetInt("zub"), 45);
}

}  // namespace
}  // namespace engine
