/*
 * Pins the numbers and texts of the sound and scene enums, so that renumbering or respelling a
 * member fails here. Sounds are checked in both directions, through ToString and ParseESfxKey,
 * first on chosen members and then over the whole range. Scenes are checked from value to name
 * only, and against the matching SCENE_NAMES constant.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "game/core/ESceneNames.h"
#include "game/core/ESfxKey.h"

namespace game {
namespace {

// One sound with its expected number and exact text; the same text serves for printing and for
// parsing.
struct SfxCase {
    ESfxKey key;
    int value;
    std::string_view name;
};

// Both ends, the first and last voice line, and the names a tidy-minded edit would "fix".
constexpr SfxCase kSfxCases[] = {
    {ESfxKey::BtnDefault, 0, "BtnDefault"},
    {ESfxKey::ForestAbmient, 3, "ForestAbmient"},
    {ESfxKey::RecieveMessage, 18, "RecieveMessage"},
    {ESfxKey::opponentFound, 21, "opponentFound"},
    {ESfxKey::Squirrel_Haaa, 22, "Squirrel_Haaa"},
    {ESfxKey::Squirrel_WhatHappend, 28, "Squirrel_WhatHappend"},
    {ESfxKey::Squirrel_Wondeing, 30, "Squirrel_Wondeing"},
    {ESfxKey::Squirrel_chiJiiing, 57, "Squirrel_chiJiiing"},
    {ESfxKey::Squirrel_InjooriNemisheBayadFekKoni, 64, "Squirrel_InjooriNemisheBayadFekKoni"},
    {ESfxKey::Error, 65, "Error"},
};

TEST(ESfxKeyTest, MembersHaveTheirValuesAndClipNames) {
    for (const auto& c : kSfxCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.key), c.value);
        EXPECT_EQ(ToString(c.key), c.name);
        EXPECT_EQ(ParseESfxKey(c.name), c.key);
    }
}

TEST(ESfxKeyTest, EveryValueRoundTripsThroughItsName) {
    // The loop relies on Error being the last member and on the values having no gaps: it visits 0
    // to 65. A member added after Error would not be reached.
    for (int value = 0; value <= static_cast<int>(ESfxKey::Error); ++value) {
        const auto key = static_cast<ESfxKey>(value);
        SCOPED_TRACE(value);
        // An empty name means the value is unknown, so the round trip below would have nothing to
        // parse.
        ASSERT_FALSE(ToString(key).empty());
        EXPECT_EQ(ParseESfxKey(ToString(key)), key);
    }
}

TEST(ESfxKeyTest, ParsingIsExactAndOutOfRangeValuesHaveNoName) {
    // Case, trailing spaces and corrected spellings all matter: "ReceiveMessage" is rejected
    // because the member is spelled RecieveMessage.
    for (std::string_view name : {"", "error", "Error ", "ReceiveMessage", "OpponentFound"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ParseESfxKey(name), std::nullopt);
    }
    // 66 is one past Error and -1 one before the first member; both give an empty text instead of
    // failing.
    EXPECT_EQ(ToString(static_cast<ESfxKey>(66)), "");
    EXPECT_EQ(ToString(static_cast<ESfxKey>(-1)), "");
}

TEST(ESceneNamesTest, MembersHaveTheirValuesAndSceneNames) {
    struct Case {
        ESceneNames scene;
        int value;
        std::string_view name;
        std::string_view constant;
    };
    constexpr Case kCases[] = {
        {ESceneNames::SplashScreen, 0, "SplashScreen", SCENE_NAMES::SPLASHSCREEN},
        {ESceneNames::LoadScreen, 1, "LoadScreen", SCENE_NAMES::LOADSCREEN},
        {ESceneNames::MainMenu, 2, "MainMenu", SCENE_NAMES::MAINMENU},
        {ESceneNames::Map, 3, "Map", SCENE_NAMES::MAP},
        {ESceneNames::OfflineGameplay, 4, "OfflineGameplay", SCENE_NAMES::OFFLINEGAMEPLAY},
        {ESceneNames::Profile, 5, "Profile", SCENE_NAMES::PROFILE},
        {ESceneNames::OfflineSudokuGameplay, 6, "OfflineSudokuGameplay",
         SCENE_NAMES::OFFLINESUDOKUGAMEPLAY},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.scene), c.value);
        EXPECT_EQ(ToString(c.scene), c.name);
        // The constant is a separate definition from the enum's text, so the two could drift apart
        // without this comparison.
        EXPECT_EQ(c.constant, c.name);
    }
    EXPECT_EQ(ToString(static_cast<ESceneNames>(7)), "");
}

}  // namespace
}  // namespace game
