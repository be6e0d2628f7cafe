/*
 * Checks which device id a login uses: a usable stored id first, then the platform's, then a
 * random UUID. Whichever is chosen ends up in the prefs, so later logins find the same account.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/game_server/DeviceIdentifier.h"

namespace game {
namespace {

constexpr std::string_view kKey = DeviceIdentifier::DeviceIdentifierPrefName;

TEST(DeviceIdentifier, TheStoredIdWinsAndIsKept) {
    engine::PlayerPrefs prefs;
    prefs.SetString(kKey, "stored-device-0001");
    const engine::FakeDeviceInfo device("platform-device-id");
    EXPECT_EQ(DeviceIdentifier::ForLogin(prefs, device), "stored-device-0001");
    EXPECT_EQ(prefs.GetString(kKey), "stored-device-0001");
}

TEST(DeviceIdentifier, WithoutOneThePlatformsIdIsTakenAndWrittenBack) {
    engine::PlayerPrefs prefs;
    const engine::FakeDeviceInfo device("platform-device-id");
    EXPECT_EQ(DeviceIdentifier::ForLogin(prefs, device), "platform-device-id");
    EXPECT_EQ(prefs.GetString(kKey), "platform-device-id");
}

// "n/a" is a platform's way of having no id. The second call must find the stored UUID, since
// making a new one would give the player a new account.
TEST(DeviceIdentifier, APlatformWithoutAnIdGetsARandomGuidThatLasts) {
    engine::PlayerPrefs prefs;
    const engine::FakeDeviceInfo device("n/a");
    const std::string first = DeviceIdentifier::ForLogin(prefs, device);
    EXPECT_TRUE(engine::StoredDeviceInfo::IsUuid(first)) << first;
    EXPECT_EQ(DeviceIdentifier::ForLogin(prefs, device), first);

    // Empty prefs act as another install: with nothing stored and no platform id, two phones must
    // not share an id.
    engine::PlayerPrefs otherInstall;
    EXPECT_NE(DeviceIdentifier::ForLogin(otherInstall, device), first);
}

// Three ways to be unusable: 5 letters are too few, 129 too many, and a line break is not accepted
// at any length.
TEST(DeviceIdentifier, AStoredIdNoServerTakesIsReplaced) {
    for (const std::string& bad :
         {std::string("short"), std::string(129, 'a'), std::string("has\nbreak-id")}) {
        engine::PlayerPrefs prefs;
        prefs.SetString(kKey, bad);
        const std::string id = DeviceIdentifier::ForLogin(prefs, engine::FakeDeviceInfo("n/a"));
        EXPECT_TRUE(engine::StoredDeviceInfo::IsUuid(id));
        EXPECT_EQ(prefs.GetString(kKey), id);
    }
}

}  // namespace
}  // namespace game
