/*
 * Reads the game server's JSON replies into plain values, one function for each kind of reply.
 * Ids, keys and other members that a value is useless without go through reply::String; the rest
 * go through the Optional readers and become an empty text or zero when absent. A list that is
 * absent becomes an empty vector, so callers need no separate case for it. The context text passed
 * along names the reply in which a reading failed. Error and HttpDate stand apart: they take raw
 * text and report nothing wrong with it, falling back to the bare status or to no value.
 */
#include "game/game_server/ApiReplies.h"

#include <ctime>

#include "game/game_server/ReplyJson.h"

namespace game {

using nlohmann::json;

ApiError ApiReplies::Error(int status, std::string_view body) {
    // With exceptions off, text that is not JSON parses to a discarded value, for which
    // is_object() is false. A 502 with an HTML page as its body therefore ends as the message
    // "HTTP 502" with code 0.
    const json error = json::parse(body, nullptr, false);
    std::string message = "HTTP " + std::to_string(status);
    int code = 0;
    if (error.is_object()) {
        // The type is checked before get, which would otherwise throw a JSON type error in place
        // of the ApiError being built. The code below is guarded in the same way.
        if (const auto found = error.find("message"); found != error.end() && found->is_string())
            message = found->get<std::string>();
        if (const auto found = error.find("code");
            found != error.end() && found->is_number_integer())
            code = found->get<int>();
    }
    return ApiError(status, code, message);
}

ApiSession ApiReplies::Login(const json& body) {
    constexpr std::string_view kContext = "the device login's reply";
    // The account is read from the token itself, so a token that cannot be decoded fails the login
    // here, before any session exists.
    return ApiSession::FromToken(
        reply::String(body, "token", kContext),
        reply::OptionalString(body, "refresh_token", kContext).value_or(""),
        reply::Boolean(body, "created", false, kContext));
}

std::vector<ApiUser> ApiReplies::Users(const json& body) {
    constexpr std::string_view kContext = "the users' reply";
    std::vector<ApiUser> users;
    // value_or returns the array by value, and the loop keeps that value alive until it ends. A
    // reference into the optional would dangle, as the optional is gone before the first pass.
    for (const json& user : reply::OptionalArray(body, "users", kContext).value_or(json::array())) {
        ApiUser parsed;
        parsed.id = reply::String(user, "id", kContext);
        parsed.username = reply::OptionalString(user, "username", kContext).value_or("");
        parsed.displayName = reply::OptionalString(user, "display_name", kContext).value_or("");
        parsed.avatarUrl = reply::OptionalString(user, "avatar_url", kContext).value_or("");
        users.push_back(std::move(parsed));
    }
    return users;
}

std::vector<ApiStorageObject> ApiReplies::StorageObjects(const json& body) {
    constexpr std::string_view kContext = "the storage read's reply";
    std::vector<ApiStorageObject> objects;
    for (const json& object :
         reply::OptionalArray(body, "objects", kContext).value_or(json::array())) {
        ApiStorageObject parsed;
        parsed.collection = reply::String(object, "collection", kContext);
        parsed.key = reply::String(object, "key", kContext);
        // An object of the server's own has no user id and gets an empty one, the same form
        // StorageObjectId uses to ask for it.
        parsed.userId = reply::OptionalString(object, "user_id", kContext).value_or("");
        // The value stays JSON text; parsing it is left to whoever asked for the object.
        parsed.value = reply::String(object, "value", kContext);
        parsed.version = reply::OptionalString(object, "version", kContext).value_or("");
        objects.push_back(std::move(parsed));
    }
    return objects;
}

std::vector<ApiStorageAck> ApiReplies::StorageAcks(const json& body) {
    constexpr std::string_view kContext = "the storage write's reply";
    std::vector<ApiStorageAck> acks;
    for (const json& ack : reply::OptionalArray(body, "acks", kContext).value_or(json::array())) {
        ApiStorageAck parsed;
        parsed.collection = reply::String(ack, "collection", kContext);
        parsed.key = reply::String(ack, "key", kContext);
        parsed.version = reply::OptionalString(ack, "version", kContext).value_or("");
        parsed.userId = reply::OptionalString(ack, "user_id", kContext).value_or("");
        acks.push_back(std::move(parsed));
    }
    return acks;
}

// Serves both the single record a score submission returns and each entry of a list, hence the
// context from the caller.
ApiLeaderboardRecord ApiReplies::LeaderboardRecord(const json& record, std::string_view context) {
    ApiLeaderboardRecord parsed;
    parsed.ownerId = reply::String(record, "owner_id", context);
    parsed.username = reply::OptionalString(record, "username", context).value_or("");
    parsed.score = reply::OptionalInteger(record, "score", context).value_or(0);
    parsed.subscore = reply::OptionalInteger(record, "subscore", context).value_or(0);
    // The field is an int, so it takes the 32-bit reader, while the scores and the rank are
    // 64-bit.
    parsed.numScore = reply::Int32(record, "num_score", context);
    parsed.rank = reply::OptionalInteger(record, "rank", context).value_or(0);
    return parsed;
}

std::vector<ApiLeaderboardRecord> ApiReplies::LeaderboardRecords(const json& body) {
    constexpr std::string_view kContext = "the leaderboard list's reply";
    std::vector<ApiLeaderboardRecord> records;
    for (const json& record :
         reply::OptionalArray(body, "records", kContext).value_or(json::array()))
        records.push_back(LeaderboardRecord(record, kContext));
    return records;
}

std::string ApiReplies::RpcPayload(const json& body, std::string_view context) {
    // A function that returned no payload and one that returned an empty text look the same to the
    // caller.
    return reply::OptionalString(body, "payload", context).value_or("");
}

std::optional<std::int64_t> ApiReplies::HttpDate(const std::string& text) {
    std::tm parts{};
    const char* end = ::strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    // strptime stops at the first character its format does not cover, so the end is checked too:
    // a date with anything after "GMT" is refused.
    if (end == nullptr || *end != '\0')
        return std::nullopt;
    // timegm takes the parts as UTC, where mktime would apply the phone's time zone. "Sun, 06 Nov
    // 1994 08:49:37 GMT" gives 784111777.
    return static_cast<std::int64_t>(::timegm(&parts));
}

}  // namespace game
