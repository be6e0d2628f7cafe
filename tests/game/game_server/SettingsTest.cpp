/*
 * Checks how server settings are put together from build values and environment variables, and
 * which combinations count as usable. The loading test passes its variables through a lookup
 * function, so the process environment plays no part; the validity test fills the settings
 * directly and asks for their problem, where an empty text means usable.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/AppInfo.h"
#include "game/game_server/GameServerSettings.h"

namespace game {
namespace {

// The lookup owns a copy of the map and returns nullopt for a missing name, which leaves the
// build's value in place.
GameServerSettings Load(const engine::AppInfo& info, std::map<std::string, std::string> variables) {
    return GameServerSettings::Load(info,
                                    [variables](const char* name) -> std::optional<std::string> {
                                        const auto found = variables.find(name);
                                        if (found == variables.end())
                                            return std::nullopt;
                                        return found->second;
                                    });
}

engine::AppInfo BuildSettings() {
    engine::AppInfo info;
    info.serverScheme = "https";
    info.serverHost = "play.example";
    info.serverPort = 443;
    info.serverKey = "buildkey01";
    return info;
}

TEST(GameServerSettings, TheEnvironmentReplacesWhatTheBuildSays) {
    const GameServerSettings built = Load(BuildSettings(), {});
    EXPECT_EQ(built.HttpBase(), "https://play.example:443");
    EXPECT_EQ(built.SocketBase(), "wss://play.example:443");
    EXPECT_EQ(built.ServerKey, "buildkey01");

    // The scheme decides both addresses: https gives wss for the socket, and http gives ws.
    const GameServerSettings local = Load(BuildSettings(), {{"QUOREL_SERVER_SCHEME", "http"},
                                                            {"QUOREL_SERVER_HOST", "127.0.0.1"},
                                                            {"QUOREL_SERVER_PORT", "27402"},
                                                            {"QUOREL_SERVER_KEY", "defaultkey"}});
    EXPECT_EQ(local.HttpBase(), "http://127.0.0.1:27402");
    EXPECT_EQ(local.SocketBase(), "ws://127.0.0.1:27402");
    EXPECT_EQ(local.ServerKey, "defaultkey");

    // "80x" is rejected as a whole, not read as 80, so the build's 443 stays.
    const GameServerSettings badPort = Load(BuildSettings(), {{"QUOREL_SERVER_PORT", "80x"}});
    EXPECT_EQ(badPort.Port, 443);
    // With no port from the build or the environment, the default applies.
    EXPECT_EQ(Load(engine::AppInfo{}, {}).Port, GameServerSettings::kDefaultPort);
}

TEST(GameServerSettings, PlainHttpOnlyReachesThisMachine) {
    struct Case {
        const char* scheme;
        const char* host;
        const char* key;
        bool usable;
    };
    const Case cases[] = {
        {"https", "play.example", "k", true}, {"http", "127.0.0.1", "k", true},
        {"http", "localhost", "k", true},     {"http", "::1", "k", true},
        {"http", "play.example", "k", false}, {"http", "10.0.0.5", "k", false},
        {"ftp", "127.0.0.1", "k", false},     {"https", "", "k", false},
        {"https", "play.example", "", false},
    };
    for (const Case& c : cases) {
        GameServerSettings settings;
        settings.Scheme = c.scheme;
        settings.Host = c.host;
        settings.ServerKey = c.key;
        EXPECT_EQ(settings.Problem().empty(), c.usable) << c.scheme << "://" << c.host;
        // The key is never part of what is said about the settings.
        EXPECT_EQ(settings.Problem().find("k "), std::string::npos);
    }
}

}  // namespace
}  // namespace game
