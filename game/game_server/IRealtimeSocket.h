#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/tasks/Task.h"
#include "game/game_server/ApiTypes.h"

namespace game {

// The game server's realtime socket: one JSON envelope per message, named by
// its single member ({"cid":"3","match_join":{...}}). Requests carry a cid and
// complete with the reply of that cid; messages without one are events,
// handed to the handler of their name. Everything arrives on the main thread.
// Whoever awaits a request holds the socket (its shared_ptr) until the reply.
class IRealtimeSocket {
public:
    using EventHandler = std::function<void(const nlohmann::json& body)>;

    virtual ~IRealtimeSocket() = default;

    // Connects with the session's token; appearOnline shows the player as
    // online to others. Throws engine::net::NetError (a refused token is a
    // declined upgrade with its HTTP status).
    virtual engine::Task<> Connect(ApiSession session, bool appearOnline, int timeoutSeconds,
                                   std::string languageTag) = 0;
    virtual bool IsConnected() const = 0;
    // Closes the socket and completes once it is closed; nothing to do when it is not open.
    virtual engine::Task<> Close() = 0;

    // Sends {"cid":…, name: body} and completes with the reply envelope (its
    // cid removed). A server error envelope throws ApiError; a socket that
    // closes first, or no reply in time, throws engine::net::NetError.
    virtual engine::Task<nlohmann::json> Request(std::string name, nlohmann::json body) = 0;
    // Sends {name: body}, expecting no reply. Throws engine::net::NetError when
    // the socket is not open or the envelope is over the server's size limit.
    virtual void Send(std::string name, nlohmann::json body) = 0;

    // The handler of events named `name` (one per name; a later one replaces it).
    virtual void On(std::string name, EventHandler handler) = 0;
    // Called once each time an open socket closes, whoever closed it.
    virtual void OnClosed(std::function<void()> handler) = 0;
};

}  // namespace game
