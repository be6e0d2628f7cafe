#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
struct AppInfo;
}

namespace game {

// Where the game server is and the key that lets a client create accounts:
// the build settings' "server" section, each value replaceable by an
// environment variable (QUOREL_SERVER_SCHEME, _HOST, _PORT, _KEY), which is
// how tests and operators point a build at another server. The key is a
// secret of the build: it never goes into a log line.
struct GameServerSettings {
    static constexpr int kDefaultPort = 7350;

    std::string Scheme = "https";  // "https", or "http" for this machine only
    std::string Host;
    int Port = kDefaultPort;
    std::string ServerKey;

    using Environment = std::function<std::optional<std::string>(const char* name)>;
    static GameServerSettings Load(const engine::AppInfo& settings);
    static GameServerSettings Load(const engine::AppInfo& settings, const Environment& environment);

    // Why a client cannot use these settings; empty when it can. Plain HTTP
    // would carry the device id, the session and the cloud save in the clear,
    // so it is only for a server on this machine.
    std::string Problem() const;
    bool IsLoopback() const;
    // "https://host:port" and "wss://host:port".
    std::string HttpBase() const;
    std::string SocketBase() const;
};

}  // namespace game
