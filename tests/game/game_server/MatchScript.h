#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game_server/Base64.h"
#include "tests/game/game_server/FakeServerRig.h"

namespace game::testing {

// The server side of a match on the loopback fake, scripted: every
// matchmaker_add gets a ticket and at once a matched event pairing the player
// with the opponent (whose ticket announces the opponent's arena); the join gets the
// match with the opponent already in it. Frames to follow a join, or the
// player's own sends, are the test's: afterJoin and onSend.
struct MatchScript {
    using json = nlohmann::json;

private:
    std::mutex mutex_;
    std::vector<std::string> sent_;
    std::vector<json> queries_;
    std::optional<int> opponentArena_ = 1;

public:
    std::string selfId;
    std::string opponentId;
    std::string matchId = "7d3c0a5e-2f41-4b9e-8c2d-5e6f7a8b9c0d.";
    int playerArena = 1;

    // Called on the server's thread with each envelope of that kind; the
    // frames it returns follow the reply.
    std::function<std::vector<std::string>()> afterJoin;
    std::function<std::vector<std::string>(const json& matchDataSend)> onSend;
    // Last, so its server's threads stop before the script's state goes.
    FakeServerRig fake;

    MatchScript() {
        fake.rig.Await(fake.rig.Get<ServerConnectorExternalService>().Invoke());
        selfId = *fake.server.UserIdOf(fake.rig.deviceId);
        opponentId = fake.server.AddAccount("حریف \"تیز\"", "Female_Classic_3");
        fake.server.ScriptSocket([this](const json& envelope) { return Answer(envelope); });
    }

    static json Presence(const std::string& userId) {
        return {{"user_id", userId}, {"session_id", "session-of-" + userId}, {"username", "u"}};
    }
    // The opponent (or anyone) sends one message to the match.
    std::string Data(const std::string& sender, const json& opCode, const std::string& payload,
                     const std::string& match = "") const {
        return json{{"match_data",
                     {{"match_id", match.empty() ? matchId : match},
                      {"presence", Presence(sender)},
                      {"op_code", opCode},
                      {"data", Base64Encode(payload)},
                      {"reliable", true}}}}
            .dump();
    }
    std::string Presences(const char* kind, const std::string& userId,
                          const std::string& match = "") const {
        return json{{"match_presence_event",
                     {{"match_id", match.empty() ? matchId : match},
                      {kind, json::array({Presence(userId)})}}}}
            .dump();
    }

    // The arena the opponent's ticket announces from the next pairing on (none: no arena).
    void SetOpponentArena(std::optional<int> arena) {
        std::lock_guard lock(mutex_);
        opponentArena_ = arena;
    }

    // What the player sent, in order (envelope names).
    std::vector<std::string> Sent() {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    std::vector<json> Queries() {
        std::lock_guard lock(mutex_);
        return queries_;
    }

private:
    std::optional<std::vector<std::string>> Answer(const json& envelope) {
        std::vector<std::string> frames;
        const json cid = envelope.value("cid", json());
        std::string name;
        for (const auto& item : envelope.items()) {
            if (item.key() != "cid")
                name = item.key();
        }
        std::function<std::vector<std::string>()> follow;
        std::optional<int> opponentArena;
        {
            std::lock_guard lock(mutex_);
            sent_.push_back(name);
            if (name == "matchmaker_add")
                queries_.push_back(envelope[name]);
            opponentArena = opponentArena_;
        }
        if (name == "matchmaker_add") {
            const std::string ticket = "ticket-" + std::to_string(Queries().size());
            frames.push_back(
                json{{"cid", cid}, {"matchmaker_ticket", {{"ticket", ticket}}}}.dump());
            json other = {{"presence", Presence(opponentId)}};
            if (opponentArena)
                other["numeric_properties"] = {{"arena", *opponentArena}};
            const json self = {{"presence", Presence(selfId)},
                               {"numeric_properties", {{"arena", playerArena}}}};
            frames.push_back(json{{"matchmaker_matched",
                                   {{"ticket", ticket},
                                    {"token", "join-token"},
                                    {"users", json::array({self, other})},
                                    {"self", self}}}}
                                 .dump());
            return frames;
        }
        if (name == "match_join") {
            frames.push_back(json{{"cid", cid},
                                  {"match",
                                   {{"match_id", matchId},
                                    {"authoritative", false},
                                    {"self", Presence(selfId)},
                                    {"presences", json::array({Presence(opponentId)})}}}}
                                 .dump());
            follow = afterJoin;
        } else if (name == "match_data_send") {
            if (onSend) {
                const json body = envelope[name];
                follow = [this, body] { return onSend(body); };
            }
        } else if (!cid.is_null()) {
            frames.push_back(json{{"cid", cid}}.dump());
        }
        if (follow) {
            for (std::string& frame : follow())
                frames.push_back(std::move(frame));
        }
        return frames;
    }
};

}  // namespace game::testing
