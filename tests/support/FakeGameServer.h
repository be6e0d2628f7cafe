#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/LoopbackServer.h"

namespace engine::testing {

// A loopback stand-in for the game server's HTTP API and realtime socket, for
// the faults the real server will not make on demand. It speaks the calls the
// game makes the way the real one answers them (device login with the server
// key, bearer tokens that expire, storage with its permissions, accounts,
// the profile function), keeps everything in memory, and records each
// request. Scripted replies, dropped connections and stalls replace the real
// answer for the next requests whose path starts with a prefix.
class FakeGameServer {
public:
    static constexpr const char* kServerKey = "defaultkey";

    FakeGameServer();
    ~FakeGameServer();

    std::string Host() const { return "127.0.0.1"; }
    std::uint16_t Port() const { return server_->Port(); }

    // ---- Scripts, used up in order, `times` requests each ----
    void Answer(std::string pathPrefix, int status, std::string body, int times = 1);
    void Drop(std::string pathPrefix, int times = 1);   // closes the connection unanswered
    void Stall(std::string pathPrefix, int times = 1);  // never answers
    // The realtime socket's replies: given each envelope the client sent, the
    // frames to send back (none: no answer); nothing closes the socket.
    using SocketScript =
        std::function<std::optional<std::vector<std::string>>(const nlohmann::json&)>;
    void ScriptSocket(SocketScript script);

    // ---- State ----
    void SetSessionSeconds(int seconds);
    void Ban(const std::string& deviceId);
    // One of the server's own objects, readable by everyone.
    void SetServerObject(const std::string& collection, const std::string& key, std::string value);
    // The stored value of a player's object, by the device that owns it.
    std::optional<std::string> PlayerObject(const std::string& deviceId,
                                            const std::string& collection,
                                            const std::string& key) const;
    // A player's objects of one collection: key -> stored value.
    std::map<std::string, std::string> PlayerObjects(const std::string& deviceId,
                                                     const std::string& collection) const;
    std::optional<std::string> UserIdOf(const std::string& deviceId) const;
    // A player of another device, with their account's public data; their user id.
    std::string AddAccount(const std::string& displayName, const std::string& avatarUrl);
    nlohmann::json Account(const std::string& userId) const;

    // "METHOD /path" of every request answered or refused, in arrival order.
    std::vector<std::string> Requests() const;
    int CountRequests(std::string_view prefix) const;

private:
    struct Script {
        enum class Kind { Answer, Drop, Stall } kind;
        std::string prefix;
        int status = 0;
        std::string body;
        int times = 1;
    };
    struct User {
        std::string id;
        std::string username;
        std::string displayName;
        std::string avatarUrl;
    };
    struct Stored {
        std::string value;
        int permissionRead = 1;
        std::string version;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };

    void Serve(LoopbackPeer& peer);
    void ServeSocket(LoopbackPeer& peer, const HttpRequestMessage& request);
    std::optional<Script> TakeScript(const std::string& path);
    Reply Route(const HttpRequestMessage& request, const std::string& path,
                const std::string& query);
    // The user a bearer token belongs to; empty when the token is unknown or expired.
    std::string Authenticated(const HttpRequestMessage& request);
    Reply Login(const HttpRequestMessage& request);
    Reply ReadStorage(const std::string& caller, const nlohmann::json& body);
    Reply WriteStorage(const std::string& caller, const nlohmann::json& body);
    Reply Users(const std::string& query);
    Reply UsersProfile(const nlohmann::json& body);

    mutable std::mutex mutex_;
    std::vector<Script> scripts_;
    SocketScript socketScript_;
    int sessionSeconds_ = 60;
    std::map<std::string, User> usersByDevice_;
    std::map<std::string, std::string> banned_;                           // device ids
    std::map<std::string, std::pair<std::string, std::int64_t>> tokens_;  // token -> user, exp
    // (collection, key, owner user id; "" for the server's own objects)
    std::map<std::tuple<std::string, std::string, std::string>, Stored> storage_;
    std::vector<std::string> requests_;
    int nextVersion_ = 1;
    std::unique_ptr<LoopbackServer> server_;  // last: its threads use the state above
};

}  // namespace engine::testing
