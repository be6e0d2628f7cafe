/*
 * Keeps the device's login with the game server and opens the realtime socket that depends on it.
 * Inject has to come first, since it sets the service pointers and the client factory that the
 * rest use without a check. A login replaces Client and, when the server accepts the device,
 * stores Session with its expiry in sessionStaleAt_; CurrentSession reads the two together.
 * RealtimeConnect builds its socket from Client, so a login must have come before it, and it
 * passes the socket's events to the match methods.
 */
#include "game/game_server/NakamaHandler.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetCatalog.h"
#include "engine/di/Container.h"
#include "engine/di/Resolver.h"
#include "engine/net/NetService.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/game_server/ApiErrors.h"
#include "game/game_server/GameServerClient.h"
#include "game/persistence/ChatRepository.h"

namespace game {
namespace {

// A session is treated as expired this long before its token does (at most a
// quarter of its life), so a call never starts with a token about to lapse.
constexpr double kExpiryMarginSeconds = 5;

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char outside ASCII may have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// While no session exists the socket connect still waits a little, in steps.
constexpr int kSessionWaits = 4;
constexpr double kSocketSessionWaitSeconds = 0.2;

}  // namespace

void NakamaHandler::Inject(engine::Resolver& resolver) {
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
    device_ = &resolver.Resolve<engine::DeviceInfo>();
    reachability_ = &resolver.Resolve<engine::Reachability>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    net_ = &resolver.Resolve<engine::net::NetService>();
    catalog_ = &resolver.Resolve<engine::AssetCatalog>();
    chatRepository_ = &resolver.Resolve<ChatRepository>();
    const auto& settings = resolver.Resolve<engine::AppInfo>();
    appVersion_ = settings.version;

    const GameServerSettings loaded = GameServerSettings::Load(settings);
    Scheme = loaded.Scheme;
    Host = loaded.Host;
    Port = loaded.Port;
    ServerKey = loaded.ServerKey;
    if (const std::string problem = loaded.Problem(); !problem.empty())
        engine::Log::Error("The game server cannot be used: " + problem);
    // The settings are an argument because DeviceLogin passes the public fields as they are at
    // that moment: a Host changed after this applies from the next login. A factory given to
    // SetClientFactory before Inject is overwritten here.
    clientFactory_ = [this](const GameServerSettings& current) {
        return std::make_shared<GameServerClient>(*net_, *scheduler_, current);
    };
}

GameServerSettings NakamaHandler::Settings() const {
    GameServerSettings settings;
    settings.Scheme = Scheme;
    settings.Host = Host;
    settings.Port = Port;
    settings.ServerKey = ServerKey;
    return settings;
}

double NakamaHandler::Now() const {
    return scheduler_->Now(engine::TimeBase::Real);
}

// The pointer aims into Session, which a login replaces, so it must not be kept across a co_await.
// At exactly sessionStaleAt_ the session already counts as expired.
const ApiSession* NakamaHandler::CurrentSession() const {
    if (!Session || Now() >= sessionStaleAt_)
        return nullptr;
    return &*Session;
}

// Returns a copy, which a caller can hold while it waits even if a new login replaces Session.
ApiSession NakamaHandler::RequireSession() const {
    const ApiSession* session = CurrentSession();
    if (session == nullptr)
        throw NoSessionError();
    return *session;
}

bool NakamaHandler::IsInternetAvailable() const {
    return reachability_->IsReachable();
}

// ---- Login ----

engine::Task<> NakamaHandler::DeviceLogin() {
    // Another login is under way; this caller does not wait for it.
    if (isConnecting)
        co_return;
    // Set before the first co_await, so a second call made while this one waits sees it and turns
    // back.
    isConnecting = true;
    loginDone_ = engine::Completion<>();
    // Clears the flag and ends the wait of CheckSession however the login ends,
    // also when the runtime tears down, handler first, with the login under way.
    struct Done {
        engine::Ref<NakamaHandler> handler;
        engine::Completion<> done;
        ~Done() {
            if (NakamaHandler* alive = handler.Get())
                alive->isConnecting = false;
            done.SetValue();
        }
    };
    const Done done{engine::Ref<NakamaHandler>(this), loginDone_};

    Client = clientFactory_(Settings());
    const std::shared_ptr<IGameServerClient> client = Client;
    const std::string deviceId = DeviceIdentifier::ForLogin(*prefs_, *device_);
    try {
        auto authenticate = client->AuthenticateDevice(deviceId);
        ApiSession session = co_await std::move(authenticate);
        // With 3600 seconds left the margin is min(5, 900) = 5 and the session goes stale after
        // 3595; with 8 left it is min(5, 2) = 2, so stale after 6.
        const double margin = std::min(kExpiryMarginSeconds, session.secondsLeft / 4);
        sessionStaleAt_ = Now() + session.secondsLeft - margin;
        Session = std::move(session);
    } catch (const ApiError& error) {
        // An ApiError ends here, so callers learn of a failed login from CurrentSession, not from
        // an exception. For a 403 the text decides: "Account Banned" is lowered, contains "ban"
        // and raises the event. An earlier Session stays as it was.
        if (error.StatusCode() == 403) {
            if (Lower(error.what()).find("ban") != std::string::npos)
                RaiseBan();
        } else {
            engine::Log::Error("Authentication failed: " + std::to_string(error.StatusCode()) +
                               " - " + error.what());
        }
    }
}

void NakamaHandler::AddBanListener(std::function<void()> listener) {
    BanEvent.push_back(std::move(listener));
}

void NakamaHandler::RaiseBan() {
    // A listener that registers another one does not see it called now.
    const std::vector<std::function<void()>> listeners = BanEvent;
    // Each listener runs under Guarded, so one that throws does not keep the rest from being
    // called; empty ones are skipped, as calling them would throw.
    for (const auto& listener : listeners) {
        if (listener)
            engine::Guarded("a ban listener", listener);
    }
}

engine::Task<> NakamaHandler::CheckSession() {
    if (CurrentSession() != nullptr)
        co_return;
    if (isConnecting) {
        // A copy, because the next login puts a new completion in loginDone_ while this caller may
        // still be waiting for the present one.
        const engine::Completion<> done = loginDone_;
        co_await done.Wait(*scheduler_);
        co_return;
    }
    auto login = DeviceLogin();
    co_await std::move(login);
}

// ---- Realtime socket ----

engine::Task<> NakamaHandler::RealtimeConnect() {
    if (!Client)
        throw NoSessionError();
    const std::shared_ptr<IRealtimeSocket> socket(Client->NewSocket());
    Socket = socket;
    for (int i = 0; i < kSessionWaits && CurrentSession() == nullptr; ++i)
        co_await scheduler_->Delay(kSocketSessionWaitSeconds, engine::TimeBase::Real);
    ApiSession session = RequireSession();
    // The socket goes with this handler, but a task may still hold it when
    // the handler goes: its events look the handler up first.
    const engine::Ref<NakamaHandler> self(this);
    // The events are registered before Connect, so one that arrives as soon as the connection
    // opens finds its handler.
    socket->On("matchmaker_matched", [self](const nlohmann::json& body) {
        if (NakamaHandler* handler = self.Get())
            handler->OnMatchmakerMatched(body);
    });
    socket->On("match_presence_event", [self](const nlohmann::json& body) {
        if (NakamaHandler* handler = self.Get())
            handler->OnMatchPresence(body);
    });
    socket->On("match_data", [self](const nlohmann::json& body) {
        if (NakamaHandler* handler = self.Get())
            handler->OnMatchStateReceived(body);
    });
    auto connect = socket->Connect(std::move(session), true, kSocketConnectTimeoutSeconds, "en");
    co_await std::move(connect);
    // Only while it is the handler's socket: one left already closes on its own.
    const std::weak_ptr<IRealtimeSocket> closing = socket;
    // Set after the connect, so a connect that throws starts no leave from here. The captured
    // pointer is weak because a strong one inside the socket's own callback would keep the socket
    // alive.
    socket->OnClosed([self, closing] {
        NakamaHandler* handler = self.Get();
        if (handler != nullptr && handler->Socket != nullptr && handler->Socket == closing.lock())
            handler->LeaveMatchAndClose().BindTo(self).Forget();
    });
}

engine::Task<> NakamaHandler::EnsureRealtimeConnected() {
    // Socket is set before its connect finishes and stays set if that fails, so the pointer alone
    // does not prove a connection.
    if (Socket && Socket->IsConnected())
        co_return;
    auto connect = RealtimeConnect();
    co_await std::move(connect);
}

void NakamaHandler::Bind(engine::Container& container) {
    container
        .Bind<NakamaHandler, ServerConnectorExternalService, ServerDataWriter, ServerDataReader,
              SubmitScoreToLeaderboard, LoadLeaderboard, LoadWeeklyLeaderboard, SetUserData,
              StartMatchmaking, CancelMatchmaking, SendProgress, SendChat,
              IRegisterMatchMakingEvents, RegisterToProgressEvent, RegisterToChatEvent,
              RegisterToOpponentLeaveExternalService, LeaveMatchAndCloseSocket, ReportChatAbuse,
              RegisterToBanEvent, ShouldForceUpdate, IGetAdminMessagesExternalService,
              IGetShopExternalService, IGetTopOneOfWeeklyLeaderboard>()
        .FromNewComponentOnRoot()
        .Eager();
}

}  // namespace game
