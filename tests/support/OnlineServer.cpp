/*
 * Reads the address of a live game server from the environment and drives its operator console
 * over HTTP. The OnlineConsole constructor logs in first and keeps the token that later calls send
 * as a bearer header. Requests all go through Call, which turns the asynchronous send into a
 * blocking one by stepping the test runtime until the reply arrives. Failures are recorded as
 * non-fatal test failures, so the calling test keeps running after them.
 */
#include "tests/support/OnlineServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/net/NetService.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// An empty variable counts as unset. The text is copied, since the buffer getenv returns can
// change with the environment.
std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

std::optional<int> Number(const char* name) {
    const auto text = Variable(name);
    if (!text)
        return std::nullopt;
    try {
        return std::stoi(*text);
    } catch (const std::exception&) {
        // std::stoi throws on text without a leading number and on values outside int; both read
        // as unset, so a malformed port makes FromEnvironment return empty.
        return std::nullopt;
    }
}

}  // namespace

std::optional<OnlineServer> OnlineServer::FromEnvironment() {
    OnlineServer server;
    const auto host = Variable("QUOREL_SERVER_HOST");
    const auto port = Number("QUOREL_SERVER_PORT");
    const auto key = Variable("QUOREL_SERVER_KEY");
    const auto console = Number("QUOREL_SERVER_CONSOLE_PORT");
    if (!host || !port || !key || !console)
        return std::nullopt;
    server.scheme = Variable("QUOREL_SERVER_SCHEME").value_or("http");
    server.host = *host;
    server.port = *port;
    server.key = *key;
    server.consolePort = *console;
    server.shortSessionPort = Number("QUOREL_SERVER_SHORT_SESSION_PORT");
    return server;
}

OnlineConsole::OnlineConsole(TestRuntime& rt, net::NetService& net, const OnlineServer& server,
                             std::string username, std::string password)
    : rt_(rt),
      net_(net),
      base_(server.scheme + "://" + server.host + ":" + std::to_string(server.consolePort)) {
    const nlohmann::json login = {{"username", std::move(username)},
                                  {"password", std::move(password)}};
    // The login goes without an Authorization header because token_ is still empty; the answer
    // fills it.
    const nlohmann::json reply = Call("POST", "/v2/console/authenticate", login, false);
    // Call returns null on failure, and value() throws on anything but an object, so the type is
    // checked first.
    if (reply.is_object())
        token_ = reply.value("token", "");
    EXPECT_FALSE(token_.empty()) << "the console refused the operator login";
}

void OnlineConsole::Ban(const std::string& userId) {
    Call("POST", "/v2/console/account/" + userId + "/ban", std::nullopt);
}

void OnlineConsole::Unban(const std::string& userId) {
    Call("POST", "/v2/console/account/" + userId + "/unban", std::nullopt);
}

void OnlineConsole::WriteServerObject(const std::string& collection, const std::string& key,
                                      const nlohmann::json& value) {
    // The value travels as a string holding JSON, not as a nested object: {"a":1} is sent as
    // "{\"a\":1}".
    const nlohmann::json object = {
        {"value", value.dump()}, {"permission_read", 2}, {"permission_write", 0}};
    Call("PUT",
         "/v2/console/storage/" + collection + "/" + key + "/00000000-0000-0000-0000-000000000000",
         object);
}

nlohmann::json OnlineConsole::Call(const std::string& method, const std::string& path,
                                   const std::optional<nlohmann::json>& body, bool authorized) {
    net::HttpRequest request;
    request.method = method;
    request.url = base_ + path;
    request.headers = {{"Content-Type", "application/json"}};
    if (authorized)
        request.headers.emplace_back("Authorization", "Bearer " + token_);
    // A call without a body, such as Ban, still sends an empty JSON object.
    request.body = body ? body->dump() : "{}";
    std::optional<net::NetResult<net::HttpResponse>> result;
    net_.Send(request, [&result](net::NetResult<net::HttpResponse> reply) {
        result.emplace(std::move(reply));
    });
    // The callback fills result while frames are stepped; the wait uses RunUntilReal's default
    // limit of 10 seconds.
    if (!rt_.RunUntilReal([&] { return result.has_value(); })) {
        ADD_FAILURE() << "the console did not answer " << method << " " << path;
        return nullptr;
    }
    if (!result->Ok()) {
        ADD_FAILURE() << "the console call " << path << " failed: " << result->Error().what();
        return nullptr;
    }
    // A status other than 200 fails the test, yet the body is still parsed and returned.
    EXPECT_EQ(result->Value().status, 200) << path << ": " << result->Value().body;
    // With exceptions turned off, text that is not JSON gives a discarded value, which is handed
    // on as null.
    const nlohmann::json reply = nlohmann::json::parse(result->Value().body, nullptr, false);
    return reply.is_discarded() ? nlohmann::json(nullptr) : reply;
}

}  // namespace engine::testing
