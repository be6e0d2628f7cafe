/*
 * Builds the JSON bodies for matchmaking and turns the server's replies and events into plain
 * structs. A ticket request leads to a matched event, whose JoinBody makes the join request, whose
 * reply ReadMatch reads. The helpers at the top set one policy for all readers: fields needed to
 * go on are required and end in reply::Fail, while the others fall back to empty values. The
 * functions keep no state between calls.
 */
#include "game/game_server/RealtimeMessages.h"

#include "game/game_server/ReplyJson.h"

namespace game {
namespace {

using nlohmann::json;

// Only the user id is required. A missing session id or username becomes an empty text, so callers
// must not take those two as present.
UserPresence ReadPresence(const json& value, std::string_view context) {
    UserPresence presence;
    presence.userId = reply::String(value, "user_id", context);
    presence.sessionId = reply::OptionalString(value, "session_id", context).value_or("");
    presence.username = reply::OptionalString(value, "username", context).value_or("");
    return presence;
}

std::vector<UserPresence> ReadPresences(const json& object, const char* member,
                                        std::string_view context) {
    std::vector<UserPresence> presences;
    // An absent list counts as an empty one. The loop runs over the value that value_or returns,
    // which lives until the loop ends.
    for (const json& presence :
         reply::OptionalArray(object, member, context).value_or(json::array()))
        presences.push_back(ReadPresence(presence, context));
    return presences;
}

// Missing or null properties, or a missing or null arena, mean the ticket did not say and give
// nullopt. An arena of another type is an error. Whole numbers pass too: 2 is returned as 2.0.
std::optional<double> ReadArena(const json& user, std::string_view context) {
    const auto properties = user.find("numeric_properties");
    if (properties == user.end() || properties->is_null())
        return std::nullopt;
    reply::Object(*properties, context);
    const auto arena = properties->find("arena");
    if (arena == properties->end() || arena->is_null())
        return std::nullopt;
    if (!arena->is_number())
        reply::Fail(context, "a user's arena is not a number");
    return arena->get<double>();
}

}  // namespace

std::string RealtimeMessages::MatchmakerQuery(int arena) {
    // Arena 2 gives "+properties.arena:2", while 0 or 4 gives "*", which matches any ticket.
    if (arena >= 1 && arena <= 3)
        return "+properties.arena:" + std::to_string(arena);
    return "*";
}

json RealtimeMessages::MatchmakerAdd(int arena) {
    // Equal minimum and maximum counts allow no match of another size. The arena is sent as a
    // property even when the query is "*", because other players' queries are tested against it.
    return {{"min_count", 2},
            {"max_count", 2},
            {"query", MatchmakerQuery(arena)},
            {"numeric_properties", {{"arena", arena}}}};
}

std::string RealtimeMessages::ReadTicket(const json& reply) {
    constexpr std::string_view kContext = "the matchmaker's ticket";
    const auto ticket = reply.find("matchmaker_ticket");
    if (ticket == reply.end())
        reply::Fail(kContext, "it holds no ticket");
    return reply::String(*ticket, "ticket", kContext);
}

ApiMatch RealtimeMessages::ReadMatch(const json& reply) {
    constexpr std::string_view kContext = "the match joined";
    const auto found = reply.find("match");
    if (found == reply.end())
        reply::Fail(kContext, "it holds no match");
    const json& body = reply::Object(*found, kContext);
    ApiMatch match;
    match.matchId = reply::String(body, "match_id", kContext);
    const auto self = body.find("self");
    if (self == body.end())
        reply::Fail(kContext, "it does not say who the player is");
    // The player's own presence comes in a field of its own and is required, whereas the list of
    // presences may be absent.
    match.self = ReadPresence(*self, kContext);
    match.presences = ReadPresences(body, "presences", kContext);
    return match;
}

MatchmakerMatched MatchmakerMatched::Read(const json& body) {
    constexpr std::string_view kContext = "the matchmaker's match";
    reply::Object(body, kContext);
    MatchmakerMatched matched;
    matched.ticket = reply::OptionalString(body, "ticket", kContext).value_or("");
    matched.token = reply::OptionalString(body, "token", kContext).value_or("");
    matched.matchId = reply::OptionalString(body, "match_id", kContext).value_or("");
    // Either one is enough to join, but with both empty JoinBody would have nothing to send, so
    // the event is refused here.
    if (matched.token.empty() && matched.matchId.empty())
        reply::Fail(kContext, "it gives no way to join");
    for (const json& user : reply::OptionalArray(body, "users", kContext).value_or(json::array())) {
        const auto presence = user.find("presence");
        if (presence == user.end())
            reply::Fail(kContext, "a user has no presence");
        matched.users.push_back({ReadPresence(*presence, kContext), ReadArena(user, kContext)});
    }
    const auto self = body.find("self");
    // contains is false for anything but an object, so the at below cannot miss.
    if (self == body.end() || !self->contains("presence"))
        reply::Fail(kContext, "it does not say who the player is");
    matched.selfUserId = ReadPresence(self->at("presence"), kContext).userId;
    return matched;
}

json MatchmakerMatched::JoinBody() const {
    // The token wins when both are set. The id is used only without one, and Read has made sure
    // that it is then not empty.
    if (!token.empty())
        return {{"token", token}};
    return {{"match_id", matchId}};
}

MatchPresenceEvent MatchPresenceEvent::Read(const json& body) {
    constexpr std::string_view kContext = "a match's presence event";
    MatchPresenceEvent event;
    event.matchId = reply::String(body, "match_id", kContext);
    // An event may carry only joins or only leaves; the absent list stays empty.
    event.joins = ReadPresences(body, "joins", kContext);
    event.leaves = ReadPresences(body, "leaves", kContext);
    return event;
}

}  // namespace game
