/*
 * Talks to the game server over HTTP: each request method builds a path and a JSON body, passes
 * them to Call and has ApiReplies turn the reply into typed values. Call alone checks the
 * settings, sets the headers, waits for the response and turns a refusal into an ApiError.
 * AuthenticateDevice has to come first, since its session carries the token the other requests
 * send; the caller keeps that session and passes it in each time. The methods are coroutines that
 * use the client's members, so the client must outlive their tasks.
 */
#include "game/game_server/GameServerClient.h"

#include <chrono>

#include "engine/net/NetService.h"
#include "engine/net/Url.h"
#include "game/game_server/ApiErrors.h"
#include "game/game_server/ApiReplies.h"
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
    // -1 writes compact text on one line, and false leaves Persian letters as UTF-8 instead of
    // escaping them. The replace handler puts U+FFFD in place of a bad byte, where the default
    // would throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

GameServerClient::GameServerClient(engine::net::NetService& net, engine::TaskScheduler& scheduler,
                                   GameServerSettings settings, engine::net::Timeouts timeouts)
    : net_(net), scheduler_(scheduler), settings_(std::move(settings)), timeouts_(timeouts) {}

// The parameters are values because they live in the coroutine's frame: a reference to a caller's
// temporary could dangle after the first wait, and context is still needed then.
engine::Task<GameServerClient::Reply> GameServerClient::Call(std::string method, std::string path,
                                                             std::string authorization,
                                                             std::optional<json> body,
                                                             std::string context) {
    // Incomplete settings send no request. The error carries status 0 and reaches whoever awaits
    // the task.
    if (const std::string problem = settings_.Problem(); !problem.empty())
        throw ApiError(0, 0, problem);
    engine::net::HttpRequest request;
    request.method = std::move(method);
    request.url = settings_.HttpBase() + path;
    request.timeouts = timeouts_;
    request.headers = {{"Authorization", std::move(authorization)}, {"Accept", "application/json"}};
    // The GET calls pass nullopt and so send neither a body nor a Content-Type.
    if (body) {
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = Dump(*body);
    }
    auto fetch = net_.Fetch(scheduler_, std::move(request));
    const engine::net::HttpResponse response = co_await std::move(fetch);
    // Just 200 counts as success; even a 204 would end as an ApiError.
    if (response.status != 200)
        throw ApiReplies::Error(response.status, response.body);
    Reply reply;
    // An empty body is read as an empty object, so a reply without content is no parse error. A
    // reader that requires a member still fails on it.
    reply.body =
        response.body.empty() ? json::object() : reply::ParseObject(response.body, context);
    // Copied out because the response ends with this coroutine; the login needs the date to work
    // out the token's time left.
    reply.date = std::string(response.Header("Date"));
    co_return reply;
}

engine::Task<ApiSession> GameServerClient::AuthenticateDevice(std::string deviceId) {
    json body = {{"id", std::move(deviceId)}};
    // create=true has the server make an account for an id it does not know. Basic authentication
    // wants "user:password", so the server key is the user and the password after the colon is
    // empty.
    auto call = Call("POST", "/v2/account/authenticate/device?create=true",
                     "Basic " + Base64Encode(settings_.ServerKey + ":"), std::move(body),
                     "the device login's reply");
    const Reply reply = co_await std::move(call);
    ApiSession session = ApiReplies::Login(reply.body);
    // The server's clock decides how long the token lasts; the phone's may be off.
    const auto serverNow = ApiReplies::HttpDate(reply.date);
    // Without a readable Date header the phone's clock stands in.
    const auto now = serverNow ? *serverNow
                               : std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
    // With an expiry of 1700003600 and a server time of 1700000000, 3600 seconds are left. The
    // result is negative for a token that has already expired.
    session.secondsLeft = static_cast<double>(session.expiresAt - now);
    co_return session;
}

engine::Task<> GameServerClient::UpdateAccount(ApiSession session, std::string username,
                                               std::string displayName, std::string avatarUrl) {
    // All three fields are sent each time, so an empty argument goes out as an empty text and not
    // as "leave unchanged".
    json body = {{"username", std::move(username)},
                 {"display_name", std::move(displayName)},
                 {"avatar_url", std::move(avatarUrl)}};
    auto call =
        Call("PUT", "/v2/account", Bearer(session), std::move(body), "the account update's reply");
    // The reply's content is not used; a refusal still surfaces here as an exception from Call.
    co_await std::move(call);
}

engine::Task<std::vector<ApiUser>> GameServerClient::GetUsers(ApiSession session,
                                                              std::vector<std::string> ids) {
    // With no ids there is nothing to ask for, so no request is made.
    if (ids.empty())
        co_return std::vector<ApiUser>{};
    std::string path = "/v2/user";
    // The parameter is repeated for each id: "a" and "b" give "/v2/user?ids=a&ids=b". Encoding
    // keeps an '&' inside an id from starting a new parameter.
    for (std::size_t i = 0; i < ids.size(); ++i)
        path += (i == 0 ? "?ids=" : "&ids=") + engine::net::EncodeQueryValue(ids[i]);
    constexpr std::string_view kContext = "the users' reply";
    auto call = Call("GET", std::move(path), Bearer(session), std::nullopt, std::string(kContext));
    const Reply reply = co_await std::move(call);
    co_return ApiReplies::Users(reply.body);
}

engine::Task<std::vector<ApiStorageObject>> GameServerClient::ReadStorageObjects(
    ApiSession session, std::vector<StorageObjectId> ids) {
    json objectIds = json::array();
    for (const StorageObjectId& id : ids) {
        json entry = {{"collection", id.collection}, {"key", id.key}};
        // For an object of the server's own the member is left out altogether, not sent as an
        // empty text.
        if (!id.userId.empty())
            entry["user_id"] = id.userId;
        objectIds.push_back(std::move(entry));
    }
    json body = {{"object_ids", std::move(objectIds)}};
    constexpr std::string_view kContext = "the storage read's reply";
    auto call =
        Call("POST", "/v2/storage", Bearer(session), std::move(body), std::string(kContext));
    const Reply reply = co_await std::move(call);
    co_return ApiReplies::StorageObjects(reply.body);
}

engine::Task<std::vector<ApiStorageAck>> GameServerClient::WriteStorageObjects(
    ApiSession session, std::vector<StorageWrite> objects) {
    json written = json::array();
    for (StorageWrite& object : objects) {
        // The value is already JSON text and goes as a string, not as a nested object. Moving out
        // of the entries is fine because the coroutine owns the vector.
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
    co_return ApiReplies::StorageAcks(reply.body);
}

engine::Task<ApiLeaderboardRecord> GameServerClient::WriteLeaderboardRecord(
    ApiSession session, std::string leaderboardId, std::int64_t score, std::int64_t subscore,
    LeaderboardOperator op) {
    // Scores travel as decimal strings, since a JSON reader that uses doubles is exact only up to
    // 9007199254740992. The operator goes as its enum number, so Best is sent as 1 and the enum's
    // values must not be renumbered.
    json body = {{"score", std::to_string(score)},
                 {"subscore", std::to_string(subscore)},
                 {"operator", static_cast<int>(op)}};
    constexpr std::string_view kContext = "the leaderboard write's reply";
    auto call = Call("POST", "/v2/leaderboard/" + engine::net::EncodeQueryValue(leaderboardId),
                     Bearer(session), std::move(body), std::string(kContext));
    const Reply reply = co_await std::move(call);
    co_return ApiReplies::LeaderboardRecord(reply.body, kContext);
}

engine::Task<std::vector<ApiLeaderboardRecord>> GameServerClient::ListLeaderboardRecords(
    ApiSession session, std::string leaderboardId, int limit) {
    constexpr std::string_view kContext = "the leaderboard list's reply";
    // Asks for one page of at most limit records. The limit is sent as given, without a range
    // check.
    auto call = Call("GET",
                     "/v2/leaderboard/" + engine::net::EncodeQueryValue(leaderboardId) +
                         "?limit=" + std::to_string(limit),
                     Bearer(session), std::nullopt, std::string(kContext));
    const Reply reply = co_await std::move(call);
    co_return ApiReplies::LeaderboardRecords(reply.body);
}

engine::Task<std::string> GameServerClient::Rpc(ApiSession session, std::string id,
                                                std::string payload) {
    // The payload goes as a JSON string, which the server hands to the function as it is.
    json body = std::move(payload);
    // The function's id is part of the context, so a malformed reply can be traced to the function
    // that gave it.
    const std::string context = "the reply of server function '" + id + "'";
    auto call = Call("POST", "/v2/rpc/" + engine::net::EncodeQueryValue(id), Bearer(session),
                     std::move(body), context);
    const Reply reply = co_await std::move(call);
    co_return ApiReplies::RpcPayload(reply.body, context);
}

std::unique_ptr<IRealtimeSocket> GameServerClient::NewSocket() {
    // Each call makes a separate socket, which the caller owns. It is given this client's network
    // service, scheduler and settings, and nothing is connected here.
    return std::make_unique<RealtimeSocket>(net_, scheduler_, settings_);
}

}  // namespace game
