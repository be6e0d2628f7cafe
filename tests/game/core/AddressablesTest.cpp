/*
 * Checks how a single asset is picked by key, labels and type, and what error comes back when none
 * or several match. Each case writes a small catalogue and its files into a fresh runtime,
 * installs them, and runs one load through a coroutine that turns either outcome into a string.
 * The test then needs just one comparison, against a file name or an error text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/core/VexaAddressables.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

// Each asset's file holds its own name, so a test can tell which one loaded.
constexpr const char* kCatalog = R"([
  {"key": "arena", "type": "text", "path": "content/arena.json"},
  {"key": "Cross", "labels": ["Icon"], "type": "sprite", "path": "sprites/cross.svg"},
  {"key": "Shared", "labels": ["Ui"], "type": "text", "path": "content/shared.json"},
  {"key": "Shared", "labels": ["Ui"], "type": "sprite", "path": "sprites/shared.svg"},
  {"key": "SquareBlue", "labels": ["Ui", "Btn"], "type": "sprite", "path": "sprites/blue-a.svg"},
  {"key": "SquareBlue", "labels": ["Ui", "Btn"], "type": "sprite", "path": "sprites/blue-b.svg"},
  {"key": "Male_Modern_1", "labels": ["Avatar", "Face"], "type": "sprite", "path": "sprites/male-face.svg"},
  {"key": "Male_Modern_1", "labels": ["Avatar", "Fullbody"], "type": "sprite", "path": "sprites/male-body.svg"}
])";

enum class Type { Text, Sprite };

struct LoadCase {
    const char* name;
    Type type;
    std::string key;
    // Unset means the load without a default is called. An empty string is still a set value and
    // goes through LoadUniqueWithDefault, which the last case relies on.
    std::optional<std::string> defaultKey;
    std::vector<std::string> labels;
    // The file that loads, or the failure's message.
    std::string loadedFile;
    // Empty when the load should succeed; otherwise the exception's text without the "error: "
    // prefix that LoadAs adds.
    std::string error;
};

class VexaAddressablesTest : public ::testing::TestWithParam<LoadCase> {};

// Runs the load as a caller would, awaiting it, and reports the file or the failure.
template <class T>
engine::Task<std::string> LoadAs(const LoadCase& c) {
    // The failure is caught inside the coroutine, so the task ends with a plain string whether or
    // not the asset was found. The case is held by reference and must outlive the task.
    try {
        std::shared_ptr<const T> asset;
        if (c.defaultKey) {
            asset =
                co_await VexaAddressables::LoadUniqueWithDefault<T>(c.key, *c.defaultKey, c.labels);
        } else {
            asset = co_await VexaAddressables::LoadUnique<T>(c.key, c.labels);
        }
        // The name comes from the path of the loaded asset, not from its content, so sprites and
        // texts are compared in the same way.
        co_return asset->file.filename().string();
    } catch (const AddressablesError& e) {
        co_return std::string("error: ") + e.what();
    }
}

// Picks the asset type at run time by choosing the template argument. It is no coroutine itself
// and just hands on the task from LoadAs.
engine::Task<std::string> Load(const LoadCase& c) {
    if (c.type == Type::Text)
        return LoadAs<engine::TextAsset>(c);
    return LoadAs<engine::SpriteAsset>(c);
}

TEST_P(VexaAddressablesTest, LoadsTheOneMatchOrFails) {
    testing::CoreTestRuntime core;
    core.WritePackageFile("catalog/test.json", kCatalog);
    for (const char* file : {"content/arena.json", "content/shared.json", "sprites/cross.svg",
                             "sprites/shared.svg", "sprites/blue-a.svg", "sprites/blue-b.svg",
                             "sprites/male-face.svg", "sprites/male-body.svg"}) {
        core.WritePackageFile(file, file);
    }
    // The catalogue and its files have to be in the package folder before this call, which
    // replaces the shipped assets with them.
    core.InstallAssets();
    const LoadCase& c = GetParam();
    engine::Task<std::string> task = Load(c);
    // The load has to finish without any frame or loop being run, and Result is read only after
    // that is confirmed.
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), c.error.empty() ? c.loadedFile : "error: " + c.error);
}

// Labels narrow the match together: Male_Modern_1 with Avatar and Face gives male-face.svg, though
// male-body.svg carries Avatar too. A default stands in for a missing key but doesn't settle a
// tie, so SquareBlue still fails with Cross as its default. When the default is missing as well,
// the error names the default key, but an empty default leaves the first key in the message.
const LoadCase kCases[] = {
    {"KeyWithoutLabels", Type::Text, "arena", {}, {}, "arena.json", ""},
    {"KeyAndLabel", Type::Sprite, "Cross", {}, {"Icon"}, "cross.svg", ""},
    {"LabelTheAssetLacks",
     Type::Text,
     "arena",
     {},
     {"Icon"},
     "",
     R"(No item found for Key:[arena] and ["Icon"])"},
    {"NoMatchNoLabels", Type::Sprite, "Lock", {}, {}, "", "No item found for Key:[Lock] and []"},
    {"TwoMatches", Type::Sprite, "SquareBlue", {}, {"Ui", "Btn"}, "", "more than one item found"},
    {"TwoMatchesEvenWithADefault",
     Type::Sprite,
     "SquareBlue",
     "Cross",
     {"Ui"},
     "",
     "more than one item found"},
    {"TypeTellsTextFromSprite", Type::Text, "Shared", {}, {"Ui"}, "shared.json", ""},
    {"TypeTellsSpriteFromText", Type::Sprite, "Shared", {}, {"Ui"}, "shared.svg", ""},
    {"DefaultWhenTheKeyIsMissing",
     Type::Sprite,
     "Female_Modern_5",
     "Male_Modern_1",
     {"Avatar", "Face"},
     "male-face.svg",
     ""},
    {"DefaultKeepsTheLabels",
     Type::Sprite,
     "Female_Modern_5",
     "Male_Modern_1",
     {"Avatar", "Fullbody"},
     "male-body.svg",
     ""},
    {"MissingDefaultIsNamed",
     Type::Sprite,
     "Female_Modern_5",
     "Nobody",
     {"Avatar"},
     "",
     R"(No item found for Key:[Nobody] and ["Avatar"])"},
    {"EmptyDefaultIsNoDefault",
     Type::Sprite,
     "Female_Modern_5",
     "",
     {"Avatar"},
     "",
     R"(No item found for Key:[Female_Modern_5] and ["Avatar"])"},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Loads, VexaAddressablesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
