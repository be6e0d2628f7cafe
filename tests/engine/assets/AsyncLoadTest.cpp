/*
 * Checks that asynchronous loads finish when the runtime takes its next step and that their
 * failures come out through the task. The loader and the resources are given the test runtime's
 * scheduler, so a test starts its tasks, steps one frame and then reads the results. The last test
 * builds a loader without a scheduler to fix what happens then.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Resources.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

const std::filesystem::path kFixtures = QUOREL_ASSET_FIXTURES;

class AsyncLoadTest : public ::testing::Test {
protected:
    AsyncLoadTest()
        : catalog_(AssetCatalog::LoadFolder(kFixtures / "catalog")),
          loader_(kFixtures, templates_, &test_.scheduler()),
          resources_(kFixtures / "resources", templates_, &test_.scheduler()) {}

    const AssetEntry& Only(std::vector<std::string> keys, AssetType type) const {
        return *catalog_.Locate(keys, type).at(0);
    }

    // Comes first because loader_ and resources_ take its scheduler when they are constructed.
    engine::testing::TestRuntime test_;
    AssetCatalog catalog_;
    TemplateRegistry templates_;
    AssetLoader loader_;
    Resources resources_;
};

// A coroutine caller, as the game writes them: awaits two loads at once.
Task<std::string> LoadBoth(AssetLoader& loader, const AssetEntry& text, const AssetEntry& sprite) {
    // Both loads are started before the first co_await, which lets them finish in the same frame.
    auto textTask = loader.LoadAsync<TextAsset>(text);
    auto spriteTask = loader.LoadAsync<SpriteAsset>(sprite);
    const auto textAsset = co_await std::move(textTask);
    const auto spriteAsset = co_await std::move(spriteTask);
    co_return textAsset->text + spriteAsset->format;
}

TEST_F(AsyncLoadTest, LoadsCompleteInTheNextFrameEvenWhenAlreadyKept) {
    const AssetEntry& quests = Only({"quests"}, AssetType::Text);
    // Puts the text in the cache beforehand; the task must still wait for the step, so callers see
    // the same timing either way.
    loader_.Load<TextAsset>(quests);
    auto task = LoadBoth(loader_, quests, Only({"Cross"}, AssetType::Sprite));
    EXPECT_FALSE(task.IsDone());
    test_.Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "[{\"id\": 1}]\nsvg");
}

TEST_F(AsyncLoadTest, AFailureReachesTheAwaiter) {
    auto task = loader_.LoadAsync<TextAsset>(Only({"missing-file"}, AssetType::Text));
    auto wrongType = loader_.LoadAsync<AudioAsset>(Only({"quests"}, AssetType::Text));
    // Neither failure is thrown by the step itself; each stays in its task until Result is called.
    test_.Step();
    ASSERT_TRUE(task.IsDone() && wrongType.IsDone());
    EXPECT_THROW(task.Result(), AssetError);
    EXPECT_THROW(wrongType.Result(), AssetError);
}

TEST_F(AsyncLoadTest, ResourceTextsLoadAsynchronouslyToo) {
    auto store = resources_.LoadTextAsync("store");
    auto missing = resources_.LoadTextAsync("nothing-here");
    EXPECT_FALSE(store.IsDone());
    test_.Step();
    EXPECT_EQ(store.Result()->text, "myket\n");
    EXPECT_THROW(missing.Result(), AssetError);
}

// The call itself does not throw. It returns a task that is already done, without any step, and
// the error appears when the result is read.
TEST(AsyncLoadWithoutSchedulerTest, IsALogicError) {
    const AssetCatalog catalog = AssetCatalog::LoadFolder(kFixtures / "catalog");
    TemplateRegistry templates;
    AssetLoader loader(kFixtures, templates);
    auto task = loader.LoadAsync<TextAsset>(*catalog.Locate({"quests"}, AssetType::Text).at(0));
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), std::logic_error);
}

}  // namespace
}  // namespace engine
