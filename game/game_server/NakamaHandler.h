#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Completion.h"
#include "game/game_server/ApiTypes.h"
#include "game/game_server/ChatRules.h"
#include "game/game_server/DeviceIdentifier.h"
#include "game/game_server/GameServerSettings.h"
#include "game/game_server/IGameServerClient.h"
#include "game/game_server/IRealtimeSocket.h"
#include "game/game_server/NakamaFacets.h"
#include "game/game_server/RealtimeMessages.h"

namespace engine {
class AssetCatalog;
class Container;
class DeviceInfo;
class PlayerPrefs;
class Reachability;
class TaskScheduler;
}  // namespace engine
namespace engine::net {
class NetService;
}

namespace game {

class ChatRepository;

// The game's one client of the game server, on the application container's
// root for the whole run: the device login and its session, the realtime
// socket, and every server operation, each reached through one of the
// contracts in game/core/server.
//
// Every operation first runs CheckSession: with no session, or one whose token
// has expired, it logs in (once, however many operations wait). A call the
// server refuses for its token is retried once after a new login. Without a
// session an operation fails with NoSessionError. Everything runs on the main
// thread, socket events included (the engine hands them over), so the match
// state has one owner and the listeners are called on the main thread.
//
// A match: StartMatchmaking adds a ticket for the arena; the matched event is
// joined (unless another player's arena differs: then it searches again); the
// first other player in the match is the opponent, announced once through
// OnMatchFound with the level number of the match id. Only that player's
// messages, for the current match, reach OnProgressReceived and
// OnChatReceived, chat lines only as ChatRules allow them (the same rules
// refuse a line SendChat is given); their leaving reaches onOpponentLeave and
// ends the match.
// The listeners are the registrants'; one that belongs to an object captures
// a weak handle to it, so a late event after a scene change calls nothing
// that is gone.
class NakamaHandler final : public engine::Component,
                            public engine::Injectable,
                            public ServerConnectorExternalServiceFacet,
                            public ServerDataWriterFacet,
                            public ServerDataReaderFacet,
                            public SubmitScoreToLeaderboardFacet,
                            public LoadLeaderboardFacet,
                            public LoadWeeklyLeaderboardFacet,
                            public SetUserDataFacet,
                            public StartMatchmakingFacet,
                            public CancelMatchmakingFacet,
                            public SendProgressFacet,
                            public SendChatFacet,
                            public IRegisterMatchMakingEventsFacet,
                            public RegisterToProgressEventFacet,
                            public RegisterToChatEventFacet,
                            public RegisterToOpponentLeaveExternalServiceFacet,
                            public LeaveMatchAndCloseSocketFacet,
                            public ReportChatAbuseFacet,
                            public RegisterToBanEventFacet,
                            public ShouldForceUpdateFacet,
                            public IGetAdminMessagesExternalServiceFacet,
                            public IGetShopExternalServiceFacet,
                            public IGetTopOneOfWeeklyLeaderboardFacet {
public:
    static constexpr std::string_view DeviceIdentifierPrefName =
        DeviceIdentifier::DeviceIdentifierPrefName;
    static constexpr int kSocketConnectTimeoutSeconds = 30;

    using ClientFactory =
        std::function<std::shared_ptr<IGameServerClient>(const GameServerSettings& settings)>;

    // One handler on the container's root, eager, behind every contract it serves.
    static void Bind(engine::Container& container);

    // ---- Settings, from the build settings and the environment (see GameServerSettings) ----
    std::string Scheme;
    std::string Host;
    int Port = GameServerSettings::kDefaultPort;
    std::string ServerKey;  // never logged

    // ---- Session ----
    bool isConnecting = false;
    // Made anew by every login; shared, so a call under way keeps the one it started with.
    std::shared_ptr<IGameServerClient> Client;
    // The last successful login's; kept in memory only. Read it through CurrentSession.
    std::optional<ApiSession> Session;
    // Made by RealtimeConnect; forgotten as LeaveMatchAndCloseSocket starts.
    std::shared_ptr<IRealtimeSocket> Socket;

    // ---- Match (the match relay's) ----
    std::string _ticket;
    std::optional<ApiMatch> match;
    IRegisterMatchMakingEvents::OnSucceed OnMatchFound;
    std::function<void()> OnFailed;
    std::function<void(int progress)> OnProgressReceived;
    std::function<void(std::string text)> OnChatReceived;
    std::vector<std::function<void()>> onOpponentLeave;
    std::vector<std::function<void()>> BanEvent;
    // The opponent's user id once it is being announced; only one per match,
    // so a third presence in the match is never taken for the opponent.
    std::set<std::string> notifiedOpponents;
    std::optional<ApiUser> opponent;  // the announced opponent's account
    int arenaNumber = 0;

    // The session, unless it is missing or its token has expired.
    const ApiSession* CurrentSession() const;
    // Makes sure a session exists: returns at once with one, waits for a login
    // under way, or logs in. Does not fail when no session results.
    engine::Task<> CheckSession();
    bool IsInternetAvailable() const;
    // A new socket from Client, connected with the session; its closing leaves
    // the match and forgets it.
    engine::Task<> RealtimeConnect();
    engine::Task<> EnsureRealtimeConnected();

    void SetClientFactory(ClientFactory factory) { clientFactory_ = std::move(factory); }
    GameServerSettings Settings() const;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    // ---- The contracts' operations ----
    engine::Task<> DeviceLogin() override;
    void AddBanListener(std::function<void()> listener) override;

    engine::Task<> WriteServerData(std::string key, nlohmann::ordered_json value) override;
    engine::Task<std::optional<nlohmann::json>> ReadServerData(std::string key) override;
    engine::Task<> UpdateUserData(std::string displayName, std::string avatar) override;
    engine::Task<ShouldForceUpdate::Result> CheckForUpdate() override;
    engine::Task<std::vector<IGetShopExternalService::Dto>> GetShop() override;
    engine::Task<std::vector<std::string>> GetAdminMessages() override;
    engine::Task<std::optional<IGetTopOneOfWeeklyLeaderboard::Dto>> GetTopOneOfWeek() override;
    engine::Task<> ReportAbuse(std::string message) override;

    engine::Task<> SubmitScore() override;
    engine::Task<std::optional<std::vector<LeaderboardRow>>> LoadMainBoard() override;
    engine::Task<std::optional<std::vector<LeaderboardRow>>> LoadWeeklyBoard() override;

    engine::Task<> RequestMatch(int arena) override;
    engine::Task<> CancelMatchRequest() override;
    engine::Task<> SendProgressToOpponent(int progress) override;
    engine::Task<> SendChatToOpponent(std::string text) override;
    void RegisterMatchMakingEvents(IRegisterMatchMakingEvents::OnSucceed onSucceed,
                                   std::function<void()> onFailed) override;
    void RegisterProgressListener(std::function<void(int progress)> listener) override;
    void RegisterChatListener(std::function<void(std::string text)> listener) override;
    void AddOpponentLeaveListener(std::function<void()> listener) override;
    engine::Task<> LeaveMatchAndClose() override;

    // One board with its players' profiles; nothing (logged) when it cannot be loaded.
    engine::Task<std::optional<std::vector<LeaderboardRow>>> LoadBoard(std::string boardId);

    // ---- The match relay's socket events and steps (NakamaMatch.cpp) ----
    // Adds a ticket for arenaNumber on the socket; a refusal calls OnFailed.
    engine::Task<> AddMatchmakerTicket();
    void OnMatchmakerMatched(const nlohmann::json& body);
    void TakeMatch(MatchmakerMatched matched);
    engine::Task<> JoinMatch(MatchmakerMatched matched);
    // While a join is on its way, keeps an event of a match not (yet) current,
    // to be handled once the join is; false when no join is on its way.
    bool HoldWhileJoining(std::string name, const nlohmann::json& body);
    void OnMatchPresence(const nlohmann::json& body);
    void OnMatchStateReceived(const nlohmann::json& body);
    // Announces the opponent once per match, with the level number.
    engine::Task<> NotifyOpponent(UserPresence presence);
    // The announced (or being announced) opponent's user id; empty when none.
    const std::string* OpponentId() const;
    // What chat may carry in the match of arenaNumber.
    ChatRules ChatRulesOfMatch() const;
    void ForgetMatch();

    // ---- Helpers ----
    void RaiseBan();
    // The session to call with, or NoSessionError.
    ApiSession RequireSession() const;
    // Runs a call with the session; if the server no longer takes the token,
    // logs in again and runs it once more.
    template <class T>
    engine::Task<T> Authorized(
        std::function<engine::Task<T>(IGameServerClient& client, ApiSession session)> call);
    // The value of one of the server's own objects ("force-update", ...), nothing when absent.
    engine::Task<std::optional<nlohmann::json>> ReadServerObject(std::string collection);
    double Now() const;

    engine::PlayerPrefs* prefs_ = nullptr;
    const engine::DeviceInfo* device_ = nullptr;
    engine::Reachability* reachability_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
    engine::net::NetService* net_ = nullptr;
    const engine::AssetCatalog* catalog_ = nullptr;
    engine::Ref<ChatRepository> chatRepository_;  // the set chat lines
    std::string appVersion_;
    ClientFactory clientFactory_;
    // Set by the login under way; whoever needs its end awaits it.
    engine::Completion<> loginDone_;
    // Replies are handled a phase after they arrive, so events that follow
    // them on the socket may come first: those are held until the reply is.
    bool addingTicket_ = false;
    std::optional<MatchmakerMatched> heldMatch_;
    bool joining_ = false;
    std::vector<std::pair<std::string, nlohmann::json>> earlyEvents_;
    // When Session is to be treated as expired, in real seconds of the scheduler.
    double sessionStaleAt_ = -std::numeric_limits<double>::infinity();
};

}  // namespace game
