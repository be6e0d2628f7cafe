#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::net {
class NetService;
}

namespace engine::testing {

class TestRuntime;

// The real game server the online tests run against, named by the
// environment: QUOREL_SERVER_HOST, QUOREL_SERVER_PORT, QUOREL_SERVER_KEY and
// QUOREL_SERVER_CONSOLE_PORT (CI starts one; see .ci/run), and optionally
// QUOREL_SERVER_SCHEME and QUOREL_SERVER_SHORT_SESSION_PORT, a second one of the same key whose
// sessions last 2 seconds.
struct OnlineServer {
    std::string scheme;  // QUOREL_SERVER_SCHEME, "http" when unset
    std::string host;
    int port = 0;
    std::string key;
    int consolePort = 0;
    std::optional<int> shortSessionPort;

    // Empty unless all four are set.
    static std::optional<OnlineServer> FromEnvironment();
    std::string HttpBase() const { return scheme + "://" + host + ":" + std::to_string(port); }
};

// The line an online test skips with.
inline constexpr const char* kNoOnlineServer =
    "no game server to test against: QUOREL_SERVER_HOST, QUOREL_SERVER_PORT, QUOREL_SERVER_KEY "
    "and QUOREL_SERVER_CONSOLE_PORT are not all set";

// The server's operators' console, for what a test must do as an operator.
// Each call waits for its reply, stepping the runtime; a failure fails the test.
class OnlineConsole {
public:
    // The stock server's operator login.
    OnlineConsole(TestRuntime& rt, net::NetService& net, const OnlineServer& server,
                  std::string username = "admin", std::string password = "password");

    void Ban(const std::string& userId);
    void Unban(const std::string& userId);
    // Writes one of the server's own objects, readable by every player.
    void WriteServerObject(const std::string& collection, const std::string& key,
                           const nlohmann::json& value);

private:
    nlohmann::json Call(const std::string& method, const std::string& path,
                        const std::optional<nlohmann::json>& body, bool authorized = true);

    TestRuntime& rt_;
    net::NetService& net_;
    std::string base_;
    std::string token_;
};

}  // namespace engine::testing
