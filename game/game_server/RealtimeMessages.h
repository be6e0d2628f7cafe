#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game_server/ApiTypes.h"

namespace game {

// The matchmaker and match messages of the realtime socket: the bodies the
// game sends, and the server's replies and events read as they enter (a
// malformed one throws ReplyError, logged).
struct RealtimeMessages {
    // The matchmaker's query for an arena. The + makes the arena a must: a
    // bare term only ranks, and the matchmaker pairs players of different
    // arenas when it finds too few of the same.
    static std::string MatchmakerQuery(int arena);
    // A two-player ticket for the arena ("matchmaker_add").
    static nlohmann::json MatchmakerAdd(int arena);

    // The reply to matchmaker_add: the ticket.
    static std::string ReadTicket(const nlohmann::json& reply);
    // The reply to match_join: the match joined.
    static ApiMatch ReadMatch(const nlohmann::json& reply);
};

// One player the matchmaker put in a match, with the arena they searched in
// (nothing when their ticket did not say).
struct MatchedUser {
    UserPresence presence;
    std::optional<double> arena;
};

// The matchmaker found a match for a ticket ("matchmaker_matched").
struct MatchmakerMatched {
    std::string ticket;
    // How to join: a token, or for a match the server runs, its id.
    std::string token;
    std::string matchId;
    std::vector<MatchedUser> users;  // the player among them
    std::string selfUserId;

    static MatchmakerMatched Read(const nlohmann::json& body);
    // The body of the match_join that takes the player in.
    nlohmann::json JoinBody() const;
};

// Players joined or left a match ("match_presence_event").
struct MatchPresenceEvent {
    std::string matchId;
    std::vector<UserPresence> joins;
    std::vector<UserPresence> leaves;

    static MatchPresenceEvent Read(const nlohmann::json& body);
};

}  // namespace game
