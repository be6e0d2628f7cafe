#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace game {

// What the game server's calls take and give, as plain values. Integers the
// server sends as strings (64-bit ones) are numbers here.

// A login's result. The token's payload names the account; the token itself
// goes with every later call and never into a log line.
struct ApiSession {
    std::string token;
    std::string refreshToken;
    bool created = false;
    std::string userId;
    std::string username;
    std::int64_t expiresAt = 0;  // the token's exp, Unix seconds of the server's clock
    // Seconds the token had left when it arrived, by the server's own clock
    // (its reply's Date), so a phone whose clock is off still knows.
    double secondsLeft = std::numeric_limits<double>::infinity();

    // Reads the account out of the token; throws ReplyError when it cannot.
    static ApiSession FromToken(std::string token, std::string refreshToken, bool created);
};

struct ApiUser {
    std::string id;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
};

// An empty user id addresses an object of the server's own.
struct StorageObjectId {
    std::string collection;
    std::string key;
    std::string userId;
};

struct ApiStorageObject {
    std::string collection;
    std::string key;
    std::string userId;
    std::string value;  // JSON text of an object
    std::string version;
};

// Written without a version, so it replaces whatever is stored.
struct StorageWrite {
    std::string collection;
    std::string key;
    std::string value;  // JSON text of an object
    int permissionRead = 1;
    int permissionWrite = 1;
};

struct ApiStorageAck {
    std::string collection;
    std::string key;
    std::string version;
    std::string userId;
};

enum class LeaderboardOperator { NoOverride = 0, Best = 1, Set = 2, Increment = 3, Decrement = 4 };

struct ApiLeaderboardRecord {
    std::string ownerId;
    std::string username;
    std::int64_t score = 0;
    std::int64_t subscore = 0;
    int numScore = 0;  // how many times it was submitted
    std::int64_t rank = 0;
};

// Someone on the realtime socket: the account and this connection of it.
struct UserPresence {
    std::string userId;
    std::string sessionId;
    std::string username;
};

struct ApiMatch {
    std::string matchId;
    UserPresence self;
    std::vector<UserPresence> presences;
};

}  // namespace game
