/*
 * Replaces the game server with an in-memory record that a test can read and steer. Requests from
 * the game enter through the small adapters in namespace fake, which write them into one shared
 * FakeMatchServer. In the other direction the game registers callbacks through the same adapters,
 * and the test fires them with calls such as OpponentSends or MatchFound. Bind connects the
 * contracts to the adapters and has to run before any of them is resolved. The scheme depends on
 * the container handing the same FakeMatchServer to the adapters and to the test.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/tasks/Task.h"
#include "game/core/server/IRegisterMatchMakingEvents.h"
#include "game/core/server/IServerDataOfflineCache.h"
#include "game/core/server/LeaveMatchAndCloseSocket.h"
#include "game/core/server/RegisterToChatEvent.h"
#include "game/core/server/RegisterToOpponentLeaveExternalService.h"
#include "game/core/server/RegisterToProgressEvent.h"
#include "game/core/server/ReportChatAbuse.h"
#include "game/core/server/SendChat.h"
#include "game/core/server/SendProgress.h"
#include "game/core/server/ShouldForceUpdate.h"
#include "game/core/server/StartMatchmaking.h"
#include "game/core/server/SubmitScoreToLeaderboard.h"

namespace game::testing {

// The game server as the match's components see it: it records what they ask
// and lets a test play the other side (the opponent's counts, the opponent
// leaving, a chat line, a match found, a matchmaking failure).
struct FakeMatchServer {
    // Progress counts in the order they were sent: after two solved answers this is {1, 2}.
    std::vector<int> sent;
    // Counts requests to leave, not matches, so a test can check that a match is left just once.
    int leaves = 0;
    int scores = 0;
    // The arena of each search request, in order.
    std::vector<int> matchmaking;
    // Send and SendImpl both add to this count.
    int uploads = 0;
    // What the update check answers unless updateCheckFails is set, which makes the check throw
    // instead.
    ShouldForceUpdate::Result update;
    bool updateCheckFails = false;
    std::vector<std::string> chats;    // as sent, kind prefix included
    std::vector<std::string> reports;  // the lines reported
    // No opponent announced: a report fails, as the client's does.
    bool noOpponent = false;

    // One slot: a later registration replaces the earlier listener, so a newly opened match takes
    // over the progress events.
    std::function<void(int)> progressListener;
    std::function<void(std::string)> chatListener;
    // Unlike the progress and chat slots this is a list that is never cleared here, so listeners
    // of earlier match scenes are still called when the opponent leaves.
    std::vector<std::function<void()>> leaveListeners;
    IRegisterMatchMakingEvents::OnSucceed onSucceed;
    std::function<void()> onFailed;

    // Runs the listener before returning. With none registered the count is dropped, not queued
    // for later.
    void OpponentSends(int progress) {
        if (progressListener)
            progressListener(progress);
    }
    void OpponentChats(std::string received) {
        if (chatListener)
            chatListener(std::move(received));
    }
    void OpponentLeaves() {
        // Iterates over a copy, because a listener may register another one while it runs and the
        // push_back could invalidate the iterators. A listener added that way is first called on
        // the next leave.
        for (const auto& listener : std::vector(leaveListeners))
            listener();
    }
    // The callback stays registered after the call. Before the search has registered, this does
    // nothing.
    void MatchFound(std::string name, std::string avatar, int level) {
        if (onSucceed)
            onSucceed(std::move(name), std::move(avatar), level);
    }
    void MatchmakingFails() {
        if (onFailed)
            onFailed();
    }

    // Binds every contract the match and the search use to this server.
    static void Bind(engine::Container& c);
};

namespace fake {

// One adapter serves both directions of the progress traffic; the two Invoke overrides differ by
// parameter type, a count to send or a listener to store.
struct Progress final : SendProgress, RegisterToProgressEvent {
    FakeMatchServer& server;
    explicit Progress(FakeMatchServer& s) : server(s) {}
    engine::Task<> Invoke(int progress) override {
        server.sent.push_back(progress);
        // Nothing is awaited; the co_return is what makes the body a coroutine that yields the
        // Task.
        co_return;
    }
    void Invoke(std::function<void(int)> listener) override {
        server.progressListener = std::move(listener);
    }
};
struct Chat final : SendChat, RegisterToChatEvent {
    FakeMatchServer& server;
    explicit Chat(FakeMatchServer& s) : server(s) {}
    engine::Task<> Invoke(std::string line) override {
        // The line is stored exactly as it arrives, so expectations must include the kind prefix.
        server.chats.push_back(std::move(line));
        co_return;
    }
    void Invoke(std::function<void(std::string)> listener) override {
        server.chatListener = std::move(listener);
    }
};
struct Report final : ReportChatAbuse {
    FakeMatchServer& server;
    explicit Report(FakeMatchServer& s) : server(s) {}
    engine::Task<> Invoke(std::string message) override {
        // Checked before recording, so a failed report leaves the reports list unchanged. As the
        // body is a coroutine, the exception goes to the task's promise instead of straight to the
        // caller.
        if (server.noOpponent)
            throw std::runtime_error("no opponent was announced, so there is nobody to report");
        server.reports.push_back(std::move(message));
        co_return;
    }
};
struct Leave final : LeaveMatchAndCloseSocket, RegisterToOpponentLeaveExternalService {
    FakeMatchServer& server;
    explicit Leave(FakeMatchServer& s) : server(s) {}
    engine::Task<> Invoke() override {
        ++server.leaves;
        co_return;
    }
    void Invoke(std::function<void()> listener) override {
        // Appends where the other adapters assign, which is why listeners of several scenes can
        // coexist.
        server.leaveListeners.push_back(std::move(listener));
    }
};
struct Score final : SubmitScoreToLeaderboard {
    FakeMatchServer& server;
    explicit Score(FakeMatchServer& s) : server(s) {}
    engine::Task<> Invoke() override {
        ++server.scores;
        co_return;
    }
};
struct Matchmaking final : StartMatchmaking, IRegisterMatchMakingEvents {
    FakeMatchServer& server;
    explicit Matchmaking(FakeMatchServer& s) : server(s) {}
    engine::Task<> Invoke(int arena) override {
        server.matchmaking.push_back(arena);
        co_return;
    }
    // Both callbacks are replaced together, so success and failure belong to the same
    // registration.
    void Invoke(OnSucceed succeed, std::function<void()> failed) override {
        server.onSucceed = std::move(succeed);
        server.onFailed = std::move(failed);
    }
};
struct Update final : ShouldForceUpdate {
    FakeMatchServer& server;
    explicit Update(FakeMatchServer& s) : server(s) {}
    // The flag and the result are read when the check runs, so a test may change them between two
    // checks.
    engine::Task<Result> Invoke() override {
        if (server.updateCheckFails)
            throw std::runtime_error("the update check failed");
        co_return server.update;
    }
};
struct Upload final : IServerDataOfflineCache {
    FakeMatchServer& server;
    explicit Upload(FakeMatchServer& s) : server(s) {}
    // The argument is ignored: the fake counts the request whichever way it was made.
    engine::Task<> Send(bool) override {
        ++server.uploads;
        co_return;
    }
    engine::Task<> SendImpl() override {
        ++server.uploads;
        co_return;
    }
};

}  // namespace fake

// Defined after the adapters because it needs their complete types, and inline because the header
// is included by several test sources.
inline void FakeMatchServer::Bind(engine::Container& c) {
    c.Bind<FakeMatchServer>().FromNew();
    // Builds a factory for one adapter type. The type travels in an empty std::type_identity tag,
    // since the adapters have no default constructor and cannot be passed as sample values.
    const auto made = [](auto tag) {
        using T = typename decltype(tag)::type;
        return
            [](engine::Resolver& r) { return std::make_unique<T>(r.Resolve<FakeMatchServer>()); };
    };
    // One binding covers both contracts of the adapter. The adapter holds nothing but a reference,
    // so all recorded state stays in the server.
    c.Bind<fake::Progress, SendProgress, RegisterToProgressEvent>().FromNew(
        made(std::type_identity<fake::Progress>{}));
    c.Bind<fake::Chat, SendChat, RegisterToChatEvent>().FromNew(
        made(std::type_identity<fake::Chat>{}));
    c.Bind<fake::Report, ReportChatAbuse>().FromNew(made(std::type_identity<fake::Report>{}));
    c.Bind<fake::Leave, LeaveMatchAndCloseSocket, RegisterToOpponentLeaveExternalService>().FromNew(
        made(std::type_identity<fake::Leave>{}));
    c.Bind<fake::Score, SubmitScoreToLeaderboard>().FromNew(
        made(std::type_identity<fake::Score>{}));
    c.Bind<fake::Matchmaking, StartMatchmaking, IRegisterMatchMakingEvents>().FromNew(
        made(std::type_identity<fake::Matchmaking>{}));
    c.Bind<fake::Update, ShouldForceUpdate>().FromNew(made(std::type_identity<fake::Update>{}));
    c.Bind<fake::Upload, IServerDataOfflineCache>().FromNew(
        made(std::type_identity<fake::Upload>{}));
}

}  // namespace game::testing
