/*
 * Checks that AppInfo turns settings JSON into fields, fills in defaults for what is left out, and
 * refuses bad settings with a SettingsError. Parse works on text in memory and takes a name for
 * its source, which it puts at the front of its messages, while LoadFile takes a path. The last
 * test loads the settings in the assets folder, so a bad edit to them fails here.
 */
#include "engine/platform/AppInfo.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(AppInfoTest, ReadsEveryField) {
    const AppInfo info = AppInfo::Parse(R"({
        "version": "2.3.1", "applicationId": "com.example.game", "storeName": "store-b",
        "storePages": {"store-a": "https://a.example/app/", "store-b": "https://b.example/app/"},
        "links": {"help": "https://help.example/"},
        "developer": true,
        "ads": {"applicationKey": "abc", "zones": {"rewarded": "0123"}},
        "server": {"scheme": "https", "host": "play.example", "port": 443, "key": "k"}
    })",
                                        "test");
    EXPECT_EQ(info.version, "2.3.1");
    EXPECT_EQ(info.applicationId, "com.example.game");
    EXPECT_EQ(info.storeName, "store-b");
    EXPECT_EQ(info.StorePage("store-b"), "https://b.example/app/");
    // A store that isn't listed gives an empty text and doesn't throw; links work the same way.
    EXPECT_EQ(info.StorePage("store-c"), "");
    EXPECT_EQ(info.Link("help"), "https://help.example/");
    EXPECT_EQ(info.Link("news"), "");
    EXPECT_TRUE(info.developer);
    // The nested "ads" and "server" objects are flattened into plain members.
    EXPECT_EQ(info.adApplicationKey, "abc");
    EXPECT_EQ(info.adZones.at("rewarded"), "0123");
    EXPECT_EQ(info.serverScheme, "https");
    EXPECT_EQ(info.serverHost, "play.example");
    EXPECT_EQ(info.serverPort, 443);
    EXPECT_EQ(info.serverKey, "k");
}

TEST(AppInfoTest, OptionalFieldsDefaultAndDeveloperIsOff) {
    // Only these two fields are required. Developer mode has to be asked for, so leaving the field
    // out can't switch it on.
    const AppInfo info = AppInfo::Parse(R"({"version": "1.0", "applicationId": "x"})", "test");
    EXPECT_FALSE(info.developer);
    EXPECT_TRUE(info.storePages.empty());
    EXPECT_TRUE(info.adApplicationKey.empty());
}

TEST(AppInfoTest, BadSettingsFailWithAMessageNamingTheFault) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Unknown fields are refused so that a slip such as "develper" is reported instead of leaving
    // the default in place. Faults inside an object are named by their path, as in "ads.zone". A
    // port must be written as a whole number, so 443.0 is refused although its value would fit,
    // and 70000 is above the highest port, 65535. The port 18446744073709551615 is the largest
    // unsigned 64-bit value and would turn into -1 if it were simply narrowed to an int.
    const Case cases[] = {
        {"", "not valid JSON"},
        {R"({"version": "1.0", )", "not valid JSON"},
        {R"(["version"])", "must be a JSON object"},
        {R"({"applicationId": "x"})", "'version' is missing"},
        {R"({"version": "1.0"})", "'applicationId' is missing"},
        {R"({"version": "", "applicationId": "x"})", "'version' is empty"},
        {R"({"version": 1, "applicationId": "x"})", "'version' must be a text"},
        {R"({"version": "1", "applicationId": "x", "developer": "yes"})",
         "'developer' must be true or false"},
        {R"({"version": "1", "applicationId": "x", "develper": true})", "unknown field 'develper'"},
        {R"({"version": "1", "applicationId": "x", "storePages": {"a": 3}})",
         "'storePages.a' must be a text"},
        {R"({"version": "1", "applicationId": "x", "links": ["https://a.example/"]})",
         "'links' must be an object of texts"},
        {R"({"version": "1", "applicationId": "x", "ads": {"zone": {}}})",
         "unknown field 'ads.zone'"},
        {R"({"version": "1", "applicationId": "x", "ads": {"zones": []}})",
         "'ads.zones' must be an object"},
        {R"({"version": "1", "applicationId": "x", "server": {"port": 70000}})",
         "'server.port' must be a port number"},
        {R"({"version": "1", "applicationId": "x", "server": {"address": "h"}})",
         "unknown field 'server.address'"},
        // Numbers beyond a double or an int: refused, never an escaping exception.
        {R"({"version": "1", "applicationId": "x", "developer": 1e999})", "not valid JSON"},
        {R"({"version": "1", "applicationId": "x", "server": {"port": 18446744073709551615}})",
         "'server.port' must be a port number"},
        {R"({"version": "1", "applicationId": "x", "server": {"port": 443.0}})",
         "'server.port' must be a port number"},
    };
    for (const auto& c : cases) {
        try {
            AppInfo::Parse(c.json, "settings.json");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const SettingsError& e) {
            const std::string message = e.what();
            // The prefix tells the reader which source is at fault, and the second check looks for
            // the fault itself.
            EXPECT_NE(message.find("settings.json: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.json << " -> " << message;
        }
    }
}

TEST(AppInfoTest, AMissingFileIsAnError) {
    const engine::testing::TempFolder folder;
    // The folder is new and empty. A missing file throws instead of giving default settings.
    EXPECT_THROW(AppInfo::LoadFile(folder.path() / "settings.json"), SettingsError);
}

TEST(AppInfoTest, TheShippedSettingsAreValid) {
    const AppInfo info =
        AppInfo::LoadFile(std::filesystem::path(QUOREL_ASSETS_DIR) / AppInfo::kFileName);
    EXPECT_FALSE(info.developer);
    // Since an unlisted store gives an empty page, this fails if storeName has no entry in
    // storePages.
    EXPECT_FALSE(info.StorePage(info.storeName).empty());
}

}  // namespace
}  // namespace engine
