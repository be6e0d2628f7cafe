#include "game/game_server/GameServerClient.h"

#include <chrono>
#include <ctime>

#include "engine/net/NetService.h"
#include "engine/net/Url.h"
#include "game/game_server/ApiErrors.h"
#include "game/game_server/Base64.h"
#include "game/game_server/RealtimeSocket.h"
#include "game/game_server/ReplyJson.h"

namespace game {
namespace {

using nlohmann::json;

std::string Bearer(const ApiSession& session) {
    return "Bearer " + session.token;
}

// Texts the game sends are its own, but a bad byte must not stop a call.
std::string Dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") as Unix seconds.
std::optional<std::int64_t> ParseHttpDate(const std::string& text) {
    std::tm parts{};
    const char* end = ::strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    if (end == nullptr || *end != '\0')
        return std::nullopt;
    return static_cast<std::int64_t>(::timegm(&parts));
}

ApiLeaderboardRecord ToRecord(const json& record, std::string_view context) {
    ApiLeaderboardRecord parsed;
    parsed.ownerId = reply::String(record, "owner_id", context);
    parsed.username = reply::OptionalString(record, "username", context).value_or("");
    parsed.score = reply::OptionalInteger(record, "score", context).value_or(0);
    parsed.subscore = reply::OptionalInteger(record, "subscore", context).value_or(0);
    parsed.numScore = reply::Int32(record, "num_score", context);
    parsed.rank = reply::OptionalInteger(record, "rank", context).value_or(0);
    return parsed;
}

}  // namespace

GameServerClient::GameServerClient(engine::net::NetService& net, engine::TaskScheduler& scheduler,
                                   GameServerSettings settings, engine::net::Timeouts timeouts)
    : net_(net), scheduler_(scheduler), settings_(std::move(settings)), timeouts_(timeouts) {}

engine::Task<GameServerClient::Reply> GameServerClient::Call(std::string method, std::string path,
                                                             std::string authorization,
                                                             std::optional<json> body,
                                                             std::string context) {
    if (const std::string problem = settings_.Problem(); !problem.empty())
        throw ApiError(0, 0, problem);
    engine::net::HttpRequest request;
    request.method = std::move(method);
    request.url = settings_.HttpBase() + path;
    request.timeouts = timeouts_;
    request.headers = {{"Authorization", std::move(authorization)}, {"Accept", "application/json"}};
    if (body) {
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = Dump(*body);
    }
    auto fetch = net_.Fetch(scheduler_, std::move(request));
    const engine::net::HttpResponse response = co_await std::move(fetch);
    if (response.status != 200) {
        // The server's errors are {"code":n,"message":"..."}; anything else keeps the status.
        const json error = json::parse(response.body, nullptr, false);
        std::string message = "HTTP " + std::to_string(response.status);
        int code = 0;
        if (error.is_object()) {
            if (const auto found = error.find("message");
                found != error.end() && found->is_string())
                message = found->get<std::string>();
            if (const auto found = error.find("code");
                found != error.end() && found->is_number_integer())
                code = found->get<int>();
        }
        throw ApiError(response.status, code, message);
    }
    Reply reply;
    reply.body =
        response.body.empty() ? json::object() : reply::ParseObject(response.body, context);
    reply.date = std::string(response.Header("Date"));
    co_return reply;
}

engine::Task<ApiSession> GameServerClient::AuthenticateDevice(std::string deviceId) {
    json body = {{"id", std::move(deviceId)}};
    auto call = Call("POST", "/v2/account/authenticate/device?create=true",
                     "Basic " + Base64Encode(settings_.ServerKey + ":"), std::move(body),
                     "the device login's reply");
    const Reply reply = co_await std::move(call);
    constexpr std::string_view kContext = "the device login's reply";
    ApiSession session = ApiSession::FromToken(
        reply::String(reply.body, "token", kContext),
        reply::OptionalString(reply.body, "refresh_token", kContext).value_or(""),
        reply::Boolean(reply.body, "created", false, kContext));
    // The server's clock decides how long the token lasts; the phone's may be off.
    const auto serverNow = ParseHttpDate(reply.date);
    const auto now = serverNow ? *serverNow
                               : std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
    session.secondsLeft = static_cast<double>(session.expiresAt - now);
    co_return session;
}

engine::Task<> GameServerClient::UpdateAccount(ApiSession session, std::string username,
                                               std::string displayName, std::string avatarUrl) {
    json body = {{"username", std::move(username)},
                 {"display_name", std::move(displayName)},
                 {"avatar_url", std::move(avatarUrl)}};
    auto call =
        Call("PUT", "/v2/account", Bearer(session), std::move(body), "the account update's reply");
    co_await std::move(call);
}

engine::Task<std::vector<ApiUser>> GameServerClient::GetUsers(ApiSession session,
                                                              std::vector<std::string> ids) {
    std::vector<ApiUser> users;
    if (ids.empty())
        co_return users;
    std::string path = "/v2/user";
    for (std::size_t i = 0; i < ids.size(); ++i)
        path += (i == 0 ? "?ids=" : "&ids=") + engine::net::EncodeQueryValue(ids[i]);
    constexpr std::string_view kContext = "the users' reply";
    auto call = Call("GET", std::move(path), Bearer(session), std::nullopt, std::string(kContext));
    const Reply reply = co_await std::move(call);
    for (const json& user :
         reply::OptionalArray(reply.body, "users", kContext).value_or(json::array())) {
        ApiUser parsed;
        parsed.id = reply::String(user, "id", kContext);
        parsed.username = reply::OptionalString(user, "username", kContext).value_or("");
        parsed.displayName = reply::OptionalString(user, "display_name", kContext).value_or("");
        parsed.avatarUrl = reply::OptionalString(user, "avatar_url", kContext).value_or("");
        users.push_back(std::move(parsed));
    }
    co_return users;
}

engine::Task<std::vector<ApiStorageObject>> GameServerClient::ReadStorageObjects(
    ApiSession session, std::vector<StorageObjectId> ids) {
    json objectIds = json::array();
    for (const StorageObjectId& id : ids) {
        json entry = {{"collection", id.collection}, {"key", id.key}};
        if (!id.userId.empty())
            entry["user_id"] = id.userId;
        objectIds.push_back(std::move(entry));
    }
    json body = {{"object_ids", std::move(objectIds)}};
    constexpr std::string_view kContext = "the storage read's reply";
    auto call =
        Call("POST", "/v2/storage", Bearer(session), std::move(body), std::string(kContext));
    const Reply reply = co_await std::move(call);
    std::vector<ApiStorageObject> objects;
    for (const json& object :
         reply::OptionalArray(reply.body, "objects", kContext).value_or(json::array())) {
        ApiStorageObject parsed;
        parsed.collection = reply::String(object, "collection", kContext);
        parsed.key = reply::String(object, "key", kContext);
        parsed.userId = reply::OptionalString(object, "user_id", kContext).value_or("");
        parsed.value = reply::String(object, "value", kContext);
        parsed.version = reply::OptionalString(object, "version", kContext).value_or("");
        objects.push_back(std::move(parsed));
    }
    co_return objects;
}

engine::Task<std::vector<ApiStorageAck>> GameServerClient::WriteStorageObjects(
    ApiSession session, std::vector<StorageWrite> objects) {
    json written = json::array();
    for (StorageWrite& object : objects) {
        written.push_back({{"collection", std::move(object.collection)},
                           {"key", std::move(object.key)},
                           {"value", std::move(object.value)},
                           {"permission_read", object.permissionRead},
                           {"permission_write", object.permissionWrite}});
    }
    json body = {{"objects", std::move(written)}};
    constexpr std::string_view kContext = "the storage write's reply";
    auto call = Call("PUT", "/v2/storage", Bearer(session), std::move(body), std::string(kContext));
    const Reply reply = co_await std::move(call);
    std::vector<ApiStorageAck> acks;
    for (const json& ack :
         reply::OptionalArray(reply.body, "acks", kContext).value_or(json::array())) {
        ApiStorageAck parsed;
        parsed.collection = reply::String(ack, "collection", kContext);
        parsed.key = reply::String(ack, "key", kContext);
        parsed.version = reply::OptionalString(ack, "version", kContext).value_or("");
        parsed.userId = reply::OptionalString(ack, "user_id", kContext).value_or("");
        acks.push_back(std::move(parsed));
    }
    co_return acks;
}

engine::Task<ApiLeaderboardRecord> GameServerClient::WriteLeaderboardRecord(
    ApiSession session, std::string leaderboardId, std::int64_t score, std::int64_t subscore,
    LeaderboardOperator op) {
    json body = {{"score", std::to_string(score)},
                 {"subscore", std::to_string(subscore)},
                 {"operator", static_cast<int>(op)}};
    constexpr std::string_view kContext = "the leaderboard write's reply";
    auto call = Call("POST", "/v2/leaderboard/" + engine::net::EncodeQueryValue(leaderboardId),
                     Bearer(session), std::move(body), std::string(kContext));
    const Reply reply = co_await std::move(call);
    co_return ToRecord(reply.body, kContext);
}

engine::Task<std::vector<ApiLeaderboardRecord>> GameServerClient::ListLeaderboardRecords(
    ApiSession session, std::string leaderboardId, int limit) {
    constexpr std::string_view kContext = "the leaderboard list's reply";
    auto call = Call("GET",
                     "/v2/leaderboard/" + engine::net::EncodeQueryValue(leaderboardId) +
                         "?limit=" + std::to_string(limit),
                     Bearer(session), std::nullopt, std::string(kContext));
    const Reply reply = co_await std::move(call);
    std::vector<ApiLeaderboardRecord> records;
    for (const json& record :
         reply::OptionalArray(reply.body, "records", kContext).value_or(json::array()))
        records.push_back(ToRecord(record, kContext));
    co_return records;
}

engine::Task<std::string> GameServerClient::Rpc(ApiSession session, std::string id,
                                                std::string payload) {
    // The payload goes as a JSON string, which the server hands to the function as it is.
    json body = std::move(payload);
    const std::string context = "the reply of server function '" + id + "'";
    auto call = Call("POST", "/v2/rpc/" + engine::net::EncodeQueryValue(id), Bearer(session),
                     std::move(body), context);
    const Reply reply = co_await std::move(call);
    co_return reply::OptionalString(reply.body, "payload", context).value_or("");
}

std::unique_ptr<IRealtimeSocket> GameServerClient::NewSocket() {
    return std::make_unique<RealtimeSocket>(net_, scheduler_, settings_);
}

}  // namespace game
