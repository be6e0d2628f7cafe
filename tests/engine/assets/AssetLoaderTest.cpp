/*
 * Loads texts, sprites, sounds and templates through catalogue entries and, in the later tests,
 * through plain resource paths. The fixture finds an entry in the catalogue and passes it to the
 * loader, which reads the file under the fixtures folder or asks the template registry. Results
 * are compared by pointer where the point is that a loaded asset is kept, and by message where a
 * load must fail.
 */
#include "engine/assets/AssetLoader.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/runtime/GameObject.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

const std::filesystem::path kFixtures = QUOREL_ASSET_FIXTURES;

class AssetLoaderTest : public ::testing::Test {
protected:
    // The catalogue is read from a subfolder, while the loader gets the folder above it, because
    // entry paths such as "texts/quests.json" start there.
    AssetLoaderTest()
        : catalog_(AssetCatalog::LoadFolder(kFixtures / "catalog")),
          loader_(kFixtures, templates_) {}

    // Insists on exactly one match, so a fixture change that makes the keys ambiguous stops the
    // test instead of quietly picking an entry. The reference points into catalog_, not into the
    // local list.
    const AssetEntry& Only(std::vector<std::string> keys, AssetType type) const {
        const auto found = catalog_.Locate(keys, type);
        if (found.size() != 1)
            throw std::logic_error("fixture should match once");
        return *found.front();
    }
    // Turns the outcome into text: the message of an AssetError, or "loaded" if nothing was
    // thrown, so an unexpected success shows up in the comparison. Other exceptions pass through
    // and fail the test.
    template <class T>
    std::string LoadError(const AssetEntry& entry) {
        try {
            loader_.Load<T>(entry);
        } catch (const AssetError& e) {
            return e.what();
        }
        return "loaded";
    }

    engine::testing::TestRuntime test_;
    AssetCatalog catalog_;
    // Must stay above loader_, which is constructed from it.
    TemplateRegistry templates_;
    AssetLoader loader_;
};

TEST_F(AssetLoaderTest, TextIsLoadedOnceAndKept) {
    const AssetEntry& entry = Only({"quests"}, AssetType::Text);
    const auto first = loader_.Load<TextAsset>(entry);
    EXPECT_EQ(first->text, "[{\"id\": 1}]\n");
    EXPECT_EQ(first->key, "quests");
    EXPECT_EQ(first->file, kFixtures / "texts/quests.json");
    // Compares the pointers, so an equal but freshly read copy would fail.
    EXPECT_EQ(loader_.Load<TextAsset>(entry), first);
    EXPECT_EQ(loader_.CachedCount(), 1u);
}

TEST_F(AssetLoaderTest, TextLosesItsByteOrderMarkAndMustBeUtf8) {
    EXPECT_EQ(loader_.Load<TextAsset>(Only({"bom"}, AssetType::Text))->text, "{\"with\": \"bom\"}");
    EXPECT_NE(LoadError<TextAsset>(Only({"latin1"}, AssetType::Text)).find("is not UTF-8"),
              std::string::npos);
}

TEST_F(AssetLoaderTest, FailuresNameTheAssetAndAreNotKept) {
    EXPECT_NE(LoadError<TextAsset>(Only({"missing-file"}, AssetType::Text)).find("texts/none.json"),
              std::string::npos);
    const AssetEntry& cross = Only({"Cross"}, AssetType::Sprite);
    EXPECT_EQ(LoadError<TextAsset>(cross), "asset 'Cross' is a sprite, not a text");
    EXPECT_EQ(LoadError<TemplateAsset>(Only({"Ghost"}, AssetType::Template)),
              "template asset 'Ghost': no template registered as 'Prefabs/Map/Ghost'");
    // After a missing file, a wrong type and an unregistered template, nothing may be left in the
    // cache.
    EXPECT_EQ(loader_.CachedCount(), 0u);
}

TEST_F(AssetLoaderTest, SpritesAndSoundsGiveTheirFileAndFormat) {
    const auto sprite = loader_.Load<SpriteAsset>(Only({"Male_1", "Fullbody"}, AssetType::Sprite));
    EXPECT_EQ(sprite->file, kFixtures / "sprites/Male_1_body.png");
    EXPECT_EQ(sprite->format, "png");
    // The key "Male_1" that helped to find the entry is not among its labels.
    EXPECT_EQ(sprite->labels, (std::vector<std::string>{"Avatar", "Fullbody"}));
    const auto sound = loader_.Load<AudioAsset>(Only({"Click"}, AssetType::Audio));
    EXPECT_EQ(sound->file, kFixtures / "audio/Click.WAV");
    // The format is the extension in lower case without its dot, while the file path above keeps
    // its capitals.
    EXPECT_EQ(sound->format, "wav");
}

TEST_F(AssetLoaderTest, ATemplateIsItsRegisteredFactory) {
    // Registered after the loader was built, so the loader has to look the name up when it loads.
    // The factory makes its object under the parent it is given and returns it.
    templates_.Register("Prefabs/Map/Tile", [](GameObject& parent) -> GameObject& {
        GameObject& tile = parent.CreateChild("Tile");
        tile.CreateChild("Label");
        return tile;
    });
    const auto tile = loader_.Load<TemplateAsset>(Only({"Tile", "Map"}, AssetType::Template));
    EXPECT_EQ(tile->name, "Prefabs/Map/Tile");
    GameObject& map = test_.runtime().CreateObject("Map");
    GameObject& made = tile->factory(map);
    EXPECT_EQ(made.Parent(), &map);
    EXPECT_NE(map.Find("Tile/Label"), nullptr);
}

TEST(ResourcesTest, TextsByPathJsonFirstThenTxt) {
    TemplateRegistry templates;
    Resources resources(kFixtures / "resources", templates);
    EXPECT_EQ(resources.LoadText("store")->text, "myket\n");
    EXPECT_EQ(resources.LoadText("Jsons/Quotes")->text, "[\"a\", \"b\"]\n");
    // A JSON file and a text file share this name, and the JSON one wins.
    EXPECT_EQ(resources.LoadText("both")->text, "{\"from\": \"json\"}\n");
    EXPECT_EQ(resources.LoadText("store"), resources.LoadText("store"));
}

TEST(ResourcesTest, MissingAndEscapingPathsAreErrors) {
    TemplateRegistry templates;
    Resources resources(kFixtures / "resources", templates);
    // Resource paths must stay inside their folder: in "Jsons/../../secret" the first ".." only
    // undoes "Jsons" and the second one climbs out. Absolute and empty paths are refused as well.
    for (const char* path : {"none", "../secret", "Jsons/../../secret", "/etc/passwd", ""}) {
        EXPECT_THROW(resources.LoadText(path), AssetError) << path;
    }
}

TEST(ResourcesTest, TemplatesByPathComeFromTheRegistry) {
    TemplateRegistry templates;
    const Resources resources(kFixtures / "resources", templates);
    EXPECT_THROW(resources.LoadTemplate("Prefabs/Popups/PopupMessage"), AssetError);
    int built = 0;
    // The same Resources object failed on this name a moment ago, so the failure must not have
    // been remembered. Returning the parent is enough here, as only the number of calls is
    // checked.
    templates.Register("Prefabs/Popups/PopupMessage", [&](GameObject& parent) -> GameObject& {
        ++built;
        return parent;
    });
    const TemplateAsset popup = resources.LoadTemplate("Prefabs/Popups/PopupMessage");
    engine::testing::TestRuntime test;
    popup.factory(test.runtime().CreateObject("Canvas"));
    EXPECT_EQ(built, 1);
}

}  // namespace
}  // namespace engine
