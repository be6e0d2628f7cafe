/*
 * Answers HTTP and websocket requests on loopback connections from maps held in memory. Each
 * connection runs Serve, which logs a request, lets a waiting script replace the reply, and
 * otherwise passes it to ServeSocket or Route. Login ties a device to a user and issues a token;
 * Authenticated turns that token back into the user id under which storage and accounts are found.
 * The test's calls and the connections share this state through one non-recursive mutex, so a
 * method that locks it must not be called with it held.
 */
#include "tests/support/FakeGameServer.h"

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <ctime>
#include <random>
#include <thread>

namespace engine::testing {
namespace {

using nlohmann::json;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;

// Sent as user_id for objects whose owner is empty. The storage map still keys those objects by
// the empty string, so this value belongs in replies and not in lookups.
constexpr const char* kSystemUser = "00000000-0000-0000-0000-000000000000";

// Whole seconds since the epoch, the unit of a token's exp as well, so the two can be added and
// compared directly.
std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The current time in the form of an HTTP Date header. gmtime_r fills a local struct, so
// connections answering at the same time do not share a buffer.
std::string HttpDate() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[64];
    std::strftime(text, sizeof(text), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text;
}

// The generator is seeded once per thread and kept, so concurrent connections can draw digits
// without a lock.
std::string RandomHex(std::size_t digits) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < digits; ++i)
        text += kHex[random() % 16];
    return text;
}

// Lays 32 hex digits out as 8-4-4-4-12. Digits 12 and 16 are skipped and replaced by a fixed 4 and
// 8, the version and variant marks of a random UUID.
std::string NewUserId() {
    const std::string hex = RandomHex(32);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-4" + hex.substr(13, 3) + "-8" +
           hex.substr(17, 3) + "-" + hex.substr(20, 12);
}

// Base64 with the URL alphabet and no trailing padding, as token parts need. "Ma" is 16 bits: two
// full groups give "TW", and the last four bits 0001 become 000100, giving "TWE".
std::string Base64Url(const std::string& bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    std::uint32_t group = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        // Bits already written are never cleared: they move up and out of the unsigned 32-bit
        // value, and the mask of 63 hides them until then.
        group = (group << 8u) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text += kAlphabet[(group >> static_cast<unsigned>(bits)) & 63u];
        }
    }
    // Two or four bits can be left over. They are shifted up to fill the high end of a last group
    // of six.
    if (bits > 0)
        text += kAlphabet[(group << static_cast<unsigned>(6 - bits)) & 63u];
    return text;
}

std::string Error(int code, const std::string& message) {
    return json{{"code", code}, {"message", message}}.dump();
}

// Undoes percent-encoding: "a%2Db" becomes "a-b", the index jumping over both hex digits. A '%'
// without two characters after it is copied as it stands, and so is '+'.
std::string QueryValue(std::string value) {
    std::string decoded;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            decoded += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += value[i];
        }
    }
    return decoded;
}

}  // namespace

FakeGameServer::FakeGameServer()
    : server_(std::make_unique<LoopbackServer>([this](LoopbackPeer& peer) { Serve(peer); })) {}

// Ends the loopback server while the mutex and the maps its connections use still exist.
FakeGameServer::~FakeGameServer() {
    server_.reset();
}

// Scripts queue up in the order they were added, whatever their kind, so an earlier one with a
// matching prefix is used up before a later one.
void FakeGameServer::Answer(std::string pathPrefix, int status, std::string body, int times) {
    std::lock_guard lock(mutex_);
    scripts_.push_back(
        {Script::Kind::Answer, std::move(pathPrefix), status, std::move(body), times});
}

void FakeGameServer::Drop(std::string pathPrefix, int times) {
    std::lock_guard lock(mutex_);
    scripts_.push_back({Script::Kind::Drop, std::move(pathPrefix), 0, "", times});
}

void FakeGameServer::Stall(std::string pathPrefix, int times) {
    std::lock_guard lock(mutex_);
    scripts_.push_back({Script::Kind::Stall, std::move(pathPrefix), 0, "", times});
}

// ServeSocket fetches the script anew for each envelope, so a change also reaches sockets already
// open. An empty function brings back the default replies.
void FakeGameServer::ScriptSocket(SocketScript script) {
    std::lock_guard lock(mutex_);
    socketScript_ = std::move(script);
}

// Applies to later logins; tokens already issued keep their expiry. With zero or less, a new token
// counts as expired at once.
void FakeGameServer::SetSessionSeconds(int seconds) {
    std::lock_guard lock(mutex_);
    sessionSeconds_ = seconds;
}

// Checked at login alone: a token the device already holds goes on working until it expires.
void FakeGameServer::Ban(const std::string& deviceId) {
    std::lock_guard lock(mutex_);
    banned_[deviceId] = deviceId;
}

// An empty owner marks the object as the server's, and read permission 2 lets ReadStorage give it
// to any caller. Setting it again replaces the value under a new version.
void FakeGameServer::SetServerObject(const std::string& collection, const std::string& key,
                                     std::string value) {
    std::lock_guard lock(mutex_);
    storage_[{collection, key, ""}] = {std::move(value), 2, std::to_string(nextVersion_++)};
}

// Goes from device to user id to object, ignoring read permission. A device that never logged in
// and an object never written both give nullopt.
std::optional<std::string> FakeGameServer::PlayerObject(const std::string& deviceId,
                                                        const std::string& collection,
                                                        const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto user = usersByDevice_.find(deviceId);
    if (user == usersByDevice_.end())
        return std::nullopt;
    const auto found = storage_.find({collection, key, user->second.id});
    if (found == storage_.end())
        return std::nullopt;
    return found->second.value;
}

std::map<std::string, std::string> FakeGameServer::PlayerObjects(
    const std::string& deviceId, const std::string& collection) const {
    std::lock_guard lock(mutex_);
    std::map<std::string, std::string> objects;
    const auto user = usersByDevice_.find(deviceId);
    if (user == usersByDevice_.end())
        return objects;
    // The owner is the last part of the key, so one player's objects are not adjacent in the map
    // and the whole of it is scanned.
    for (const auto& [address, stored] : storage_) {
        if (std::get<0>(address) == collection && std::get<2>(address) == user->second.id)
            objects[std::get<1>(address)] = stored.value;
    }
    return objects;
}

std::optional<std::string> FakeGameServer::UserIdOf(const std::string& deviceId) const {
    std::lock_guard lock(mutex_);
    const auto user = usersByDevice_.find(deviceId);
    if (user == usersByDevice_.end())
        return std::nullopt;
    return user->second.id;
}

// The user is filed under a made-up device id, because accounts are held by device. No token is
// issued; the returned id is what the account and profile calls look for.
std::string FakeGameServer::AddAccount(const std::string& displayName,
                                       const std::string& avatarUrl) {
    std::lock_guard lock(mutex_);
    const std::string id = NewUserId();
    usersByDevice_.emplace("device-of-" + id, User{id, RandomHex(10), displayName, avatarUrl});
    return id;
}

// Users are keyed by device, so the user id is found by a scan. An unknown id gives a JSON null.
json FakeGameServer::Account(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    for (const auto& [device, user] : usersByDevice_) {
        if (user.id == userId)
            return {{"username", user.username},
                    {"display_name", user.displayName},
                    {"avatar_url", user.avatarUrl}};
    }
    return nullptr;
}

std::vector<std::string> FakeGameServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// The prefix starts with the method: "POST /v2/storage" counts storage reads, while writes are
// logged as "PUT /v2/storage". Query strings are not part of the log.
int FakeGameServer::CountRequests(std::string_view prefix) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(),
                      [prefix](const std::string& r) { return r.starts_with(prefix); }));
}

// Takes one use of the first script whose prefix fits the path. With Answer("/v2", ..., 2) queued
// before Drop("/v2/user"), the first two requests for /v2/user are answered and the third is
// dropped.
std::optional<FakeGameServer::Script> FakeGameServer::TakeScript(const std::string& path) {
    std::lock_guard lock(mutex_);
    for (auto it = scripts_.begin(); it != scripts_.end(); ++it) {
        if (!path.starts_with(it->prefix))
            continue;
        // Copied first, since erasing the entry would leave nothing to return.
        Script script = *it;
        if (--it->times <= 0)
            scripts_.erase(it);
        return script;
    }
    return std::nullopt;
}

// Handles one connection, looping so that a client can send several requests over it. Returning
// ends the handling of that connection.
void FakeGameServer::Serve(LoopbackPeer& peer) {
    HttpRequestMessage request;
    while (peer.ReadRequest(request)) {
        const std::string target(request.target());
        const std::size_t question = target.find('?');
        const std::string path = target.substr(0, question);
        const std::string query = question == std::string::npos ? "" : target.substr(question + 1);
        {
            // Logged before scripts are tried, so dropped and stalled requests count too. The lock
            // ends with this block because TakeScript takes the same mutex.
            std::lock_guard lock(mutex_);
            requests_.push_back(std::string(request.method_string()) + " " + path);
        }
        if (const auto script = TakeScript(path)) {
            if (script->kind == Script::Kind::Drop)
                return;
            if (script->kind == Script::Kind::Stall) {
                // Held until the client gives up and closes, or the server goes.
                HttpRequestMessage ignored;
                peer.ReadRequest(ignored);
                return;
            }
            // A scripted answer comes before routing, so neither the token nor the body is looked
            // at, and a script for /ws also pre-empts the websocket upgrade.
            peer.WriteResponse(script->status, script->body);
            continue;
        }
        if (path == "/ws" && websocket::is_upgrade(request)) {
            ServeSocket(peer, request);
            return;
        }
        const Reply reply = Route(request, path, query);
        HttpResponseMessage response{static_cast<http::status>(reply.status), 11};
        response.set(http::field::content_type, "application/json");
        response.set(http::field::date, HttpDate());
        response.body() = reply.body;
        response.keep_alive(request.keep_alive());
        // Must follow the body: it sets the content length from it, which tells the client where
        // this reply ends on a connection that stays open.
        response.prepare_payload();
        boost::system::error_code error;
        http::write(peer.socket(), response, error);
        if (error || !request.keep_alive())
            return;
    }
}

// Cuts off the seven characters of "Bearer " and looks up the rest. A token is refused from its
// exp second on: issued at 1000 for 60 seconds, it works through 1059 and fails at 1060.
std::string FakeGameServer::Authenticated(const HttpRequestMessage& request) {
    const std::string header(request[http::field::authorization]);
    if (!header.starts_with("Bearer "))
        return "";
    std::lock_guard lock(mutex_);
    const auto found = tokens_.find(header.substr(7));
    if (found == tokens_.end() || found->second.second <= UnixNow())
        return "";
    return found->second.first;
}

FakeGameServer::Reply FakeGameServer::Route(const HttpRequestMessage& request,
                                            const std::string& path, const std::string& query) {
    // Login comes before the token check because it is the call that hands out tokens. Everything
    // after it needs one, so an unknown path without a token gets 401 rather than 404.
    if (path == "/v2/account/authenticate/device" && request.method() == http::verb::post)
        return Login(request);
    const std::string caller = Authenticated(request);
    if (caller.empty())
        return {401, Error(16, "Auth token invalid")};
    // Parsing with exceptions off marks bad JSON as discarded, which becomes a 400 below. An empty
    // body counts as an empty object, so a GET passes.
    const json body =
        request.body().empty() ? json::object() : json::parse(request.body(), nullptr, false);
    if (body.is_discarded())
        return {400, Error(3, "Unable to parse request body")};
    if (path == "/v2/storage" && request.method() == http::verb::post)
        return ReadStorage(caller, body);
    if (path == "/v2/storage" && request.method() == http::verb::put)
        return WriteStorage(caller, body);
    if (path == "/v2/user" && request.method() == http::verb::get)
        return Users(query);
    if (path == "/v2/account" && request.method() == http::verb::put) {
        std::lock_guard lock(mutex_);
        for (auto& [device, user] : usersByDevice_) {
            if (user.id != caller)
                continue;
            // A field left out keeps its value: a body with just display_name renames the player
            // and leaves the avatar alone.
            user.displayName = body.value("display_name", user.displayName);
            user.avatarUrl = body.value("avatar_url", user.avatarUrl);
        }
        return {200, "{}"};
    }
    if (path == "/v2/rpc/get_users_profile" && request.method() == http::verb::post)
        return UsersProfile(body);
    return {404, Error(5, "Not found")};
}

FakeGameServer::Reply FakeGameServer::Login(const HttpRequestMessage& request) {
    // The header a client builds from kServerKey as user name with an empty password. It is
    // spelled out already encoded, so a change to kServerKey must be repeated here.
    const std::string expected =
        "Basic " + std::string("ZGVmYXVsdGtleTo=");  // base64("defaultkey:")
    if (std::string(request[http::field::authorization]) != expected)
        return {401, Error(16, "Server key invalid")};
    const json body = json::parse(request.body(), nullptr, false);
    if (!body.is_object() || !body.contains("id") || !body["id"].is_string())
        return {400, Error(3, "Device ID is required.")};
    const std::string device = body["id"].get<std::string>();
    if (device.size() < 10 || device.size() > 128)
        return {400, Error(3, "Device ID invalid, must be 10-128 bytes.")};
    std::lock_guard lock(mutex_);
    // Tested before the user lookup, so a banned device that is new gets no account.
    if (banned_.count(device) != 0)
        return {403, Error(7, "User account banned.")};
    bool created = false;
    // The first login creates the user; later ones find the same id, which keeps the player's
    // storage reachable across sessions.
    auto user = usersByDevice_.find(device);
    if (user == usersByDevice_.end()) {
        user = usersByDevice_.emplace(device, User{NewUserId(), RandomHex(10), "", ""}).first;
        created = true;
    }
    const std::int64_t exp = UnixNow() + sessionSeconds_;
    const std::string payload =
        json{{"uid", user->second.id}, {"usn", user->second.username}, {"exp", exp}}.dump();
    // Shaped like a JWT, with the user and expiry readable in the middle part. The last part is
    // random instead of a signature, which keeps two logins within one second apart; the token is
    // recognised by lookup in tokens_.
    const std::string token = "e30." + Base64Url(payload) + "." + RandomHex(16);
    tokens_[token] = {user->second.id, exp};
    return {200, json{{"created", created}, {"token", token}, {"refresh_token", token}}.dump()};
}

// Objects that are missing or that the caller may not read are both left out without an error. If
// none remain, the reply is an empty object with no "objects" field.
FakeGameServer::Reply FakeGameServer::ReadStorage(const std::string& caller, const json& body) {
    if (!body.contains("object_ids") || !body["object_ids"].is_array())
        return {400, Error(3, "Invalid object ids")};
    json objects = json::array();
    std::lock_guard lock(mutex_);
    for (const json& id : body["object_ids"]) {
        const std::string collection = id.value("collection", "");
        const std::string key = id.value("key", "");
        // Leaving user_id out asks for one of the server's own objects, not the caller's.
        const std::string owner = id.value("user_id", "");
        const auto found = storage_.find({collection, key, owner});
        if (found == storage_.end())
            continue;
        // Owners read their own objects whatever the permission; others need permission 2.
        // WriteStorage defaults to 1, so a player's object is private unless the write says
        // otherwise.
        const bool readable = found->second.permissionRead == 2 || owner == caller;
        if (!readable)
            continue;
        objects.push_back({{"collection", collection},
                           {"key", key},
                           {"user_id", owner.empty() ? kSystemUser : owner},
                           {"value", found->second.value},
                           {"version", found->second.version},
                           {"permission_read", found->second.permissionRead}});
    }
    if (objects.empty())
        return {200, "{}"};
    return {200, json{{"objects", objects}}.dump()};
}

FakeGameServer::Reply FakeGameServer::WriteStorage(const std::string& caller, const json& body) {
    if (!body.contains("objects") || !body["objects"].is_array())
        return {400, Error(3, "Invalid objects")};
    json acks = json::array();
    std::lock_guard lock(mutex_);
    for (const json& object : body["objects"]) {
        const std::string value = object.value("value", "");
        // The value is a string that itself holds JSON. An empty string or an array such as "[1]"
        // is refused; an accepted value is stored as the text received.
        const json parsed = json::parse(value, nullptr, false);
        if (!parsed.is_object())
            return {400, Error(3, "Value must be a JSON object.")};
        const std::string collection = object.value("collection", "");
        const std::string key = object.value("key", "");
        const std::string version = std::to_string(nextVersion_++);
        // The owner is the token's user, whatever the object in the request names. Versions come
        // from one counter shared by all objects, so each write gets a higher number.
        storage_[{collection, key, caller}] = {value, object.value("permission_read", 1), version};
        acks.push_back(
            {{"collection", collection}, {"key", key}, {"version", version}, {"user_id", caller}});
    }
    return {200, json{{"acks", acks}}.dump()};
}

FakeGameServer::Reply FakeGameServer::Users(const std::string& query) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    // For "ids=a&ids=b" the pairs start at 0 and 6; the last end is clamped to the length 11, so
    // start becomes 12 and the loop stops. An empty query makes one pass that adds nothing.
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        if (pair.starts_with("ids="))
            ids.push_back(QueryValue(pair.substr(4)));
        start = end + 1;
    }
    json users = json::array();
    std::lock_guard lock(mutex_);
    // Walks the users rather than the ids: the reply follows device order, a repeated id yields
    // one entry, and an unknown id yields none.
    for (const auto& [device, user] : usersByDevice_) {
        if (std::find(ids.begin(), ids.end(), user.id) == ids.end())
            continue;
        users.push_back({{"id", user.id},
                         {"username", user.username},
                         {"display_name", user.displayName},
                         {"avatar_url", user.avatarUrl}});
    }
    if (users.empty())
        return {200, "{}"};
    return {200, json{{"users", users}}.dump()};
}

// JSON is wrapped in a string both ways: the body is a JSON string holding the request object, and
// the reply's "payload" is a string holding the result.
FakeGameServer::Reply FakeGameServer::UsersProfile(const json& body) {
    if (!body.is_string())
        return {400, Error(3, "The payload must be a JSON string")};
    const json request = json::parse(body.get<std::string>(), nullptr, false);
    if (!request.is_object() || !request.contains("user_ids") || !request["user_ids"].is_array())
        return {400, Error(3, "expected {\"user_ids\":[...]}")};
    json users = json::array();
    std::lock_guard lock(mutex_);
    for (const json& id : request["user_ids"]) {
        if (!id.is_string())
            continue;
        // Profiles are derived from the player's saved "player-prefs" object, read without regard
        // to its permission. Players who have not saved one are left out.
        const auto found = storage_.find({"player-prefs", "data", id.get<std::string>()});
        if (found == storage_.end())
            continue;
        // WriteStorage admits only JSON objects for players, which value() relies on; fields
        // absent from the save fall back to the defaults given here.
        const json snapshot = json::parse(found->second.value, nullptr, false);
        json profile = {{"UserId", id},
                        {"Nickname", snapshot.value("NickName", "")},
                        {"OfflineLevel", snapshot.value("OfflineWord", 0)},
                        {"OwnedAvatar", snapshot.value("OwnedAvatar", "")}};
        // SelectedGloryHall appears only if some hall has the status "Selected"; with several, the
        // last one stands.
        for (const json& hall : snapshot.value("GloryHalls", json::array())) {
            if (hall.value("Status", "") == "Selected")
                profile["SelectedGloryHall"] = {{"Id", hall.value("Id", "")},
                                                {"Target", hall.value("Target", 0)}};
        }
        users.push_back(std::move(profile));
    }
    return {200, json{{"payload", json{{"Users", users}}.dump()}}.dump()};
}

void FakeGameServer::ServeSocket(LoopbackPeer& peer, const HttpRequestMessage& request) {
    // Checked before the handshake, so a refusal is still an ordinary HTTP reply.
    if (Authenticated(request).empty()) {
        peer.WriteResponse(401, Error(16, "Auth token invalid"), false);
        return;
    }
    websocket::stream<LoopbackServer::Socket&> socket(peer.socket());
    boost::system::error_code error;
    // Serve has already read the upgrade request off the socket, so it is passed in; an accept
    // without it would wait for another.
    socket.accept(request, error);
    boost::beast::flat_buffer buffer;
    while (!error) {
        socket.read(buffer, error);
        if (error)
            return;
        const json envelope =
            json::parse(boost::beast::buffers_to_string(buffer.data()), nullptr, false);
        // Reads append to the buffer, so without this the next envelope would be parsed together
        // with the previous one.
        buffer.consume(buffer.size());
        SocketScript script;
        {
            std::lock_guard lock(mutex_);
            // Copied so that the script runs with the mutex free and may call this server's own
            // methods.
            script = socketScript_;
        }
        std::optional<std::vector<std::string>> frames;
        if (script) {
            frames = script(envelope);
        } else if (envelope.is_object() && envelope.contains("cid")) {
            // Unscripted, every request gets an empty reply of its own cid.
            frames = std::vector<std::string>{json{{"cid", envelope["cid"]}}.dump()};
        } else {
            // An empty list, unlike nullopt, sends nothing and keeps the socket open: the default
            // for messages without a cid.
            frames.emplace();
        }
        if (!frames)
            return;
        socket.text(true);
        for (const std::string& frame : *frames)
            socket.write(boost::asio::buffer(frame), error);
    }
}

}  // namespace engine::testing
