/*
 * Builds a session from a login token by cutting out the part between its first two dots, decoding
 * it from base64 and reading the account and expiry from the JSON inside. A failure at any step
 * ends in reply::Fail or a throwing reader, so no half-filled session gets out.
 */
#include <nlohmann/json.hpp>

#include "game/game_server/ApiErrors.h"
#include "game/game_server/ApiTypes.h"
#include "game/game_server/Base64.h"
#include "game/game_server/ReplyJson.h"

namespace game {

ApiSession ApiSession::FromToken(std::string token, std::string refreshToken, bool created) {
    constexpr std::string_view kContext = "the login's session token";
    const std::size_t first = token.find('.');
    // A missing first dot is passed on as npos, because npos + 1 would wrap to 0. In "aa.bbb.cc"
    // the dots are at 2 and 6, so the payload is the 3 characters from 3.
    const std::size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos)
        reply::Fail(kContext, "it is not a JWT");
    const auto payload =
        Base64Decode(std::string_view(token).substr(first + 1, second - first - 1));
    if (!payload)
        reply::Fail(kContext, "its payload is not base64");
    const nlohmann::json claims = reply::Parse(*payload, kContext);
    ApiSession session;
    session.userId = reply::String(claims, "uid", kContext);
    session.username = reply::String(claims, "usn", kContext);
    session.expiresAt = reply::Integer(claims, "exp", kContext);
    if (session.userId.empty())
        reply::Fail(kContext, "it names no user");
    session.token = std::move(token);
    session.refreshToken = std::move(refreshToken);
    session.created = created;
    return session;
}

}  // namespace game
