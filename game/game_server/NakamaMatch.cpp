// The match relay: matchmaking per arena, joining the match found, announcing
// the opponent, the two message kinds, the opponent leaving, and leaving.

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/assets/AssetCatalog.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Ref.h"
#include "game/core/AddressableLables.h"
#include "game/game_server/HashStringToStage.h"
#include "game/game_server/MatchMessage.h"
#include "game/game_server/NakamaAuthorized.h"
#include "game/persistence/ChatRepository.h"

namespace game {
namespace {

using nlohmann::json;

constexpr const char* kPresenceEvent = "match_presence_event";
constexpr const char* kMatchData = "match_data";
// Events held while a join is on its way; more than a match can send by then.
constexpr std::size_t kMaxEarlyEvents = 32;

// Listeners are the registrants' code: one that fails is logged and the rest go on.
template <class F>
void CallListener(const char* what, F&& call) {
    engine::Guarded(what, std::forward<F>(call));
}

engine::Task<> LeaveQuietly(std::shared_ptr<IRealtimeSocket> socket, std::string matchId) {
    try {
        auto leave = socket->Request("match_leave", {{"match_id", std::move(matchId)}});
        co_await std::move(leave);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception&) {
        // Nothing to undo: the server drops the presence with the socket anyway.
    }
}

}  // namespace

// ---- Matchmaking ----

engine::Task<> NakamaHandler::RequestMatch(int arena) {
    arenaNumber = arena;
    auto check = CheckSession();
    co_await std::move(check);
    auto connect = EnsureRealtimeConnected();
    co_await std::move(connect);
    auto add = AddMatchmakerTicket();
    co_await std::move(add);
}

engine::Task<> NakamaHandler::AddMatchmakerTicket() {
    const std::shared_ptr<IRealtimeSocket> socket = Socket;
    try {
        if (!socket)
            throw std::runtime_error("the realtime socket is not connected");
        // One search at a time: a ticket still waiting would match the player twice.
        if (!_ticket.empty()) {
            const std::string earlier = std::exchange(_ticket, {});
            try {
                auto remove = socket->Request("matchmaker_remove", {{"ticket", earlier}});
                co_await std::move(remove);
            } catch (const engine::OperationCanceledException&) {
                throw;
            } catch (const std::exception&) {
                // Already matched or gone; the new ticket is what counts.
            }
        }
        addingTicket_ = true;
        heldMatch_.reset();
        json reply;
        try {
            auto add =
                socket->Request("matchmaker_add", RealtimeMessages::MatchmakerAdd(arenaNumber));
            reply = co_await std::move(add);
        } catch (...) {
            addingTicket_ = false;
            heldMatch_.reset();
            throw;
        }
        addingTicket_ = false;
        std::optional<MatchmakerMatched> early = std::exchange(heldMatch_, std::nullopt);
        std::string ticket = RealtimeMessages::ReadTicket(reply);
        if (Socket != socket)
            co_return;
        _ticket = std::move(ticket);
        // The match may have come before the ticket's reply was handled.
        if (early && early->ticket == _ticket)
            TakeMatch(std::move(*early));
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        if (const auto failed = OnFailed)
            CallListener("the matchmaking-failed listener", failed);
        engine::Log::Error(std::string("Matchmaking failed: ") + error.what());
    }
}

engine::Task<> NakamaHandler::CancelMatchRequest() {
    if (_ticket.empty())
        co_return;
    const std::shared_ptr<IRealtimeSocket> socket = Socket;
    if (!socket)
        throw std::runtime_error("the realtime socket is not connected");
    // Forgotten first: a match for it that comes meanwhile is no longer wanted.
    const std::string ticket = std::exchange(_ticket, {});
    auto remove = socket->Request("matchmaker_remove", {{"ticket", ticket}});
    co_await std::move(remove);
    engine::Log::Info("Matchmaking canceled.");
}

void NakamaHandler::OnMatchmakerMatched(const json& body) {
    MatchmakerMatched matched;
    try {
        matched = MatchmakerMatched::Read(body);
    } catch (const ReplyError&) {
        return;  // logged
    }
    if (!_ticket.empty() && matched.ticket == _ticket) {
        TakeMatch(std::move(matched));
    } else if (addingTicket_) {
        heldMatch_ = std::move(matched);  // handled once the ticket is known
    } else {
        // A ticket withdrawn or replaced by a newer search is not this search's match.
        engine::Log::Warning("A match was found for a ticket no search is waiting on; ignored");
    }
}

void NakamaHandler::TakeMatch(MatchmakerMatched matched) {
    _ticket.clear();  // the matchmaker has used it
    for (const MatchedUser& user : matched.users) {
        if (user.presence.userId == matched.selfUserId)
            continue;
        if (user.arena != static_cast<double>(arenaNumber)) {
            // Both phones would race on different levels: search again instead.
            engine::Log::Warning(
                "The matchmaker paired a player of another arena; searching again");
            AddMatchmakerTicket().BindTo(engine::Ref<engine::Object>(this)).Forget();
            return;
        }
    }
    JoinMatch(std::move(matched)).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> NakamaHandler::JoinMatch(MatchmakerMatched matched) {
    const std::shared_ptr<IRealtimeSocket> socket = Socket;
    if (!socket)
        co_return;
    joining_ = true;
    earlyEvents_.clear();
    json reply;
    try {
        auto join = socket->Request("match_join", matched.JoinBody());
        reply = co_await std::move(join);
    } catch (...) {
        joining_ = false;
        earlyEvents_.clear();
        throw;
    }
    joining_ = false;
    const std::vector<std::pair<std::string, json>> early = std::exchange(earlyEvents_, {});
    ApiMatch joined = RealtimeMessages::ReadMatch(reply);
    // Left meanwhile: that socket is closing and this match is not wanted.
    if (Socket != socket)
        co_return;
    // A search started without leaving the match before: that one ends here.
    if (match && match->matchId != joined.matchId)
        LeaveQuietly(socket, match->matchId).BindTo(engine::Ref<engine::Object>(this)).Forget();
    ForgetMatch();
    match = std::move(joined);
    for (const UserPresence& presence : match->presences)
        NotifyOpponent(presence).BindTo(engine::Ref<engine::Object>(this)).Forget();
    // What came for this match before its join was handled, in arrival order.
    for (const auto& [name, body] : early) {
        if (name == kPresenceEvent)
            OnMatchPresence(body);
        else
            OnMatchStateReceived(body);
    }
}

bool NakamaHandler::HoldWhileJoining(std::string name, const json& body) {
    if (!joining_)
        return false;
    if (earlyEvents_.size() < kMaxEarlyEvents)
        earlyEvents_.emplace_back(std::move(name), body);
    return true;
}

const std::string* NakamaHandler::OpponentId() const {
    return notifiedOpponents.empty() ? nullptr : &*notifiedOpponents.begin();
}

engine::Task<> NakamaHandler::NotifyOpponent(UserPresence presence) {
    if (!match || presence.userId == match->self.userId)
        co_return;
    if (notifiedOpponents.count(presence.userId) != 0)
        co_return;
    // The match is for two; anyone else who joins it by its id is nobody's opponent.
    if (!notifiedOpponents.empty()) {
        engine::Log::Warning("A third player joined the match; ignored");
        co_return;
    }
    // Recorded before anything can fail, so a failed announcement is not retried.
    notifiedOpponents.insert(presence.userId);
    const std::string matchId = match->matchId;
    const std::string userId = presence.userId;
    const std::function<engine::Task<std::vector<ApiUser>>(IGameServerClient&, ApiSession)> fetch =
        [userId](IGameServerClient& client, ApiSession session) {
            return client.GetUsers(std::move(session), std::vector<std::string>{userId});
        };
    auto call = Authorized(fetch);
    const std::vector<ApiUser> users = co_await std::move(call);
    if (users.empty())
        throw std::runtime_error("the opponent's account was not found");
    // The match may have ended while the account was on its way.
    if (!match || match->matchId != matchId)
        co_return;
    opponent = users.front();
    if (!OnMatchFound)
        co_return;
    const int levelNumber = HashStringToStage(matchId, arenaNumber);
    const auto found = OnMatchFound;
    CallListener("the match-found listener",
                 [&] { found(opponent->displayName, opponent->avatarUrl, levelNumber); });
}

// ---- In the match ----

void NakamaHandler::OnMatchPresence(const json& body) {
    MatchPresenceEvent event;
    try {
        event = MatchPresenceEvent::Read(body);
    } catch (const ReplyError&) {
        return;  // logged
    }
    if (!match || event.matchId != match->matchId) {
        HoldWhileJoining(kPresenceEvent, body);
        return;
    }
    for (const UserPresence& joined : event.joins)
        NotifyOpponent(joined).BindTo(engine::Ref<engine::Object>(this)).Forget();
    const std::string* opponentId = OpponentId();
    if (opponentId == nullptr)
        return;
    for (const UserPresence& left : event.leaves) {
        if (left.userId != *opponentId)
            continue;
        // A copy: a listener may register another.
        const std::vector<std::function<void()>> listeners = onOpponentLeave;
        for (const auto& listener : listeners) {
            if (listener)
                CallListener("an opponent-left listener", listener);
        }
        LeaveMatchAndClose().BindTo(engine::Ref<engine::Object>(this)).Forget();
        return;
    }
}

void NakamaHandler::OnMatchStateReceived(const json& body) {
    MatchMessage message;
    try {
        message = MatchMessage::Read(body);
    } catch (const MatchMessageError& error) {
        engine::Log::Warning(std::string("A match message was dropped: ") + error.what());
        return;
    }
    if ((!match || message.matchId != match->matchId) && HoldWhileJoining(kMatchData, body))
        return;
    const std::string* opponentId = OpponentId();
    if (!match || message.matchId != match->matchId || opponentId == nullptr ||
        message.senderId != *opponentId) {
        engine::Log::Warning("A match message from outside the match was dropped");
        return;
    }
    if (message.kind == MatchMessage::Kind::Chat) {
        const std::optional<ChatLine> line = ChatLine::Parse(message.chat);
        if (!line) {
            engine::Log::Warning("A chat line of no known kind was dropped");
            return;
        }
        if (const std::string refusal = ChatRulesOfMatch().Refusal(*line); !refusal.empty()) {
            engine::Log::Warning("A chat line was dropped: " + refusal);
            return;
        }
        if (const auto listener = OnChatReceived)
            CallListener("the chat listener", [&] { listener(message.chat); });
        return;
    }
    if (const auto listener = OnProgressReceived)
        CallListener("the progress listener", [&] { listener(message.progress); });
}

engine::Task<> NakamaHandler::SendProgressToOpponent(int progress) {
    if (!match || !Socket)
        throw std::runtime_error("there is no match to send the progress to");
    Socket->Send("match_data_send", MatchMessage::ProgressData(match->matchId, progress));
    co_return;
}

ChatRules NakamaHandler::ChatRulesOfMatch() const {
    ChatRules rules;
    rules.arena = arenaNumber;
    rules.isTemplateLine = [chats = chatRepository_](std::string_view text) {
        const ChatRepository* repository = chats.Get();
        if (repository == nullptr)
            return false;
        const std::vector<std::string> lines = repository->Get();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    rules.isEmoji = [catalog = catalog_](std::string_view key) {
        if (catalog == nullptr)
            return false;
        // A key only: a label or a path names no one emoji.
        const std::vector<const engine::AssetEntry*> found = catalog->Locate(
            {std::string(key), std::string(AddressableLables::EMOJI)}, engine::AssetType::Sprite);
        return found.size() == 1 && found.front()->key == key;
    };
    return rules;
}

engine::Task<> NakamaHandler::SendChatToOpponent(std::string text) {
    if (!match || !Socket)
        throw std::runtime_error("there is no match to send the chat line to");
    const std::optional<ChatLine> line = ChatLine::Parse(text);
    if (!line)
        throw MatchMessageError("a chat line is \"[text]\" or \"[emoji]\" and its content");
    if (const std::string refusal = ChatRulesOfMatch().Refusal(*line); !refusal.empty())
        throw MatchMessageError("the chat line is not sent: " + refusal);
    Socket->Send("match_data_send", MatchMessage::ChatData(match->matchId, text));
    co_return;
}

// ---- Leaving ----

void NakamaHandler::ForgetMatch() {
    earlyEvents_.clear();
    match.reset();
    opponent.reset();
    notifiedOpponents.clear();
}

engine::Task<> NakamaHandler::LeaveMatchAndClose() {
    // Over for the game at once: nothing that comes while leaving reaches a
    // listener, a join or a ticket that comes back finds its socket gone, and
    // a second call has nothing left to leave. A new search makes a new socket.
    const std::shared_ptr<IRealtimeSocket> socket = std::exchange(Socket, nullptr);
    const std::optional<ApiMatch> leaving = std::exchange(match, std::nullopt);
    _ticket.clear();
    ForgetMatch();
    try {
        if (leaving && socket) {
            auto leave = socket->Request("match_leave", {{"match_id", leaving->matchId}});
            co_await std::move(leave);
        }
        if (socket && socket->IsConnected()) {
            auto close = socket->Close();
            co_await std::move(close);
        }
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception&) {
        // Leaving never fails.
    }
}

// ---- Listeners ----

void NakamaHandler::RegisterMatchMakingEvents(IRegisterMatchMakingEvents::OnSucceed onSucceed,
                                              std::function<void()> onFailed) {
    OnMatchFound = std::move(onSucceed);
    OnFailed = std::move(onFailed);
}

void NakamaHandler::RegisterProgressListener(std::function<void(int progress)> listener) {
    OnProgressReceived = std::move(listener);
}

void NakamaHandler::RegisterChatListener(std::function<void(std::string text)> listener) {
    OnChatReceived = std::move(listener);
}

void NakamaHandler::AddOpponentLeaveListener(std::function<void()> listener) {
    onOpponentLeave.push_back(std::move(listener));
}

}  // namespace game
