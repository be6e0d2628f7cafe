#pragma once

// The definition of NakamaHandler::Authorized, for the handler's own files.

#include "game/game_server/ApiErrors.h"
#include "game/game_server/NakamaHandler.h"

namespace game {

template <class T>
engine::Task<T> NakamaHandler::Authorized(
    std::function<engine::Task<T>(IGameServerClient& client, ApiSession session)> call) {
    {
        ApiSession session = RequireSession();
        // Held for the call: a login meanwhile replaces Client.
        const std::shared_ptr<IGameServerClient> client = Client;
        try {
            auto first = call(*client, std::move(session));
            co_return co_await std::move(first);
        } catch (const ApiError& error) {
            if (error.StatusCode() != 401)
                throw;
        }
    }
    // The server no longer takes the token (it restarted, or the clocks
    // disagree): the session counts as expired, and the call runs once more.
    sessionStaleAt_ = -std::numeric_limits<double>::infinity();
    auto check = CheckSession();
    co_await std::move(check);
    ApiSession fresh = RequireSession();
    const std::shared_ptr<IGameServerClient> client = Client;
    auto second = call(*client, std::move(fresh));
    co_return co_await std::move(second);
}

}  // namespace game
