/*
 * Builds the server settings in layers and turns them into base addresses. Load starts from the
 * struct's defaults, lays the build's values over them and lets environment variables win last. It
 * does not judge the result as a whole: Problem does that, so a caller should ask it before using
 * HttpBase or SocketBase, which join the fields without checking them.
 */
#include "game/game_server/GameServerSettings.h"

#include <charconv>
#include <cstdlib>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Log.h"

namespace game {
namespace {

// An unset variable and an empty one both give nullopt, so an empty variable cannot blank out a
// value from the build.
std::optional<std::string> SystemEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

// A colon in the host marks an IPv6 address, which needs brackets to keep its colons apart from
// the port's: "::1" with 7350 becomes "[::1]:7350".
std::string Authority(const GameServerSettings& settings) {
    const bool ipv6 = settings.Host.find(':') != std::string::npos;
    return (ipv6 ? "[" + settings.Host + "]" : settings.Host) + ":" + std::to_string(settings.Port);
}

}  // namespace

GameServerSettings GameServerSettings::Load(const engine::AppInfo& settings) {
    return Load(settings, SystemEnvironment);
}

// Takes the lookup as a parameter, so tests can supply variables without touching the process
// environment.
GameServerSettings GameServerSettings::Load(const engine::AppInfo& settings,
                                            const Environment& environment) {
    GameServerSettings loaded;
    if (!settings.serverScheme.empty())
        loaded.Scheme = settings.serverScheme;
    loaded.Host = settings.serverHost;
    // Zero stands for no port in the build settings and leaves kDefaultPort in place.
    if (settings.serverPort != 0)
        loaded.Port = settings.serverPort;
    loaded.ServerKey = settings.serverKey;

    if (auto scheme = environment("QUOREL_SERVER_SCHEME"))
        loaded.Scheme = *scheme;
    if (auto host = environment("QUOREL_SERVER_HOST"))
        loaded.Host = *host;
    if (auto port = environment("QUOREL_SERVER_PORT")) {
        int value = 0;
        // The whole text must be a number in range: "7350x" stops before the end and "70000" is
        // over 65535, so both leave the earlier port standing.
        const auto [end, error] = std::from_chars(port->data(), port->data() + port->size(), value);
        if (error == std::errc() && end == port->data() + port->size() && value > 0 &&
            value <= 65535) {
            loaded.Port = value;
        } else {
            engine::Log::Error("QUOREL_SERVER_PORT is not a port number and is ignored");
        }
    }
    if (auto key = environment("QUOREL_SERVER_KEY"))
        loaded.ServerKey = *key;
    return loaded;
}

bool GameServerSettings::IsLoopback() const {
    return Host == "localhost" || Host == "::1" || Host.starts_with("127.");
}

// Reports the first problem found, so a missing host hides a missing key until the host is set.
std::string GameServerSettings::Problem() const {
    if (Host.empty())
        return "no game server host is set";
    if (ServerKey.empty())
        return "no game server key is set";
    if (Scheme != "https" && Scheme != "http")
        return "the game server scheme must be https or http";
    if (Scheme == "http" && !IsLoopback())
        return "plain http is only for a game server on this machine; use https";
    return "";
}

std::string GameServerSettings::HttpBase() const {
    return Scheme + "://" + Authority(*this);
}

std::string GameServerSettings::SocketBase() const {
    return std::string(Scheme == "https" ? "wss" : "ws") + "://" + Authority(*this);
}

}  // namespace game
