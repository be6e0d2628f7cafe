/*
 * Gives each server contract an adapter whose public Invoke forwards to a protected pure virtual
 * method with its own name. Arguments taken by value are moved along and the result is returned
 * untouched, whether it is a task or nothing. The adapters hold no state, check no input and catch
 * no errors, so those duties fall to the class that implements the named methods. Names must stay
 * distinct across the adapters: two with the same name and parameters would be overridden by a
 * single function in a class that inherits both.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/tasks/Task.h"
#include "game/core/server/CancelMatchmaking.h"
#include "game/core/server/IGetAdminMessagesExternalService.h"
#include "game/core/server/IGetShopExternalService.h"
#include "game/core/server/IGetTopOneOfWeeklyLeaderboard.h"
#include "game/core/server/IRegisterMatchMakingEvents.h"
#include "game/core/server/LeaveMatchAndCloseSocket.h"
#include "game/core/server/LoadLeaderboard.h"
#include "game/core/server/LoadWeeklyLeaderboard.h"
#include "game/core/server/RegisterToBanEvent.h"
#include "game/core/server/RegisterToChatEvent.h"
#include "game/core/server/RegisterToOpponentLeaveExternalService.h"
#include "game/core/server/RegisterToProgressEvent.h"
#include "game/core/server/ReportChatAbuse.h"
#include "game/core/server/SendChat.h"
#include "game/core/server/SendProgress.h"
#include "game/core/server/ServerConnectorExternalService.h"
#include "game/core/server/ServerDataReader.h"
#include "game/core/server/ServerDataWriter.h"
#include "game/core/server/SetUserData.h"
#include "game/core/server/ShouldForceUpdate.h"
#include "game/core/server/StartMatchmaking.h"
#include "game/core/server/SubmitScoreToLeaderboard.h"

namespace game {

// Every contract of the game-server client names its one operation Invoke,
// and one object implements them all. Each facet implements one contract's
// Invoke by calling an operation of its own name, so the object can tell
// twenty-two Invokes apart: NakamaHandler derives from every facet and
// implements the named operations.

class ServerConnectorExternalServiceFacet : public ServerConnectorExternalService {
public:
    // Final, so an implementer cannot override Invoke by mistake and must supply DeviceLogin. The
    // task is passed straight back without co_await, which means the adapter adds no coroutine
    // frame of its own.
    engine::Task<> Invoke() final { return DeviceLogin(); }

protected:
    // Protected, so code outside the hierarchy reaches the login through the contract and not by
    // this name.
    virtual engine::Task<> DeviceLogin() = 0;
};

class ServerDataWriterFacet : public ServerDataWriter {
public:
    // The value is ordered_json, which keeps members in insertion order. Moving it avoids a deep
    // copy of the document.
    engine::Task<> Invoke(std::string key, nlohmann::ordered_json value) final {
        return WriteServerData(std::move(key), std::move(value));
    }

protected:
    virtual engine::Task<> WriteServerData(std::string key, nlohmann::ordered_json value) = 0;
};

class ServerDataReaderFacet : public ServerDataReader {
public:
    // Reading returns plain json, which sorts object members by key, unlike the ordered type used
    // for writing. Code that compares the two must not depend on member order.
    engine::Task<std::optional<nlohmann::json>> Invoke(std::string key) final {
        return ReadServerData(std::move(key));
    }

protected:
    virtual engine::Task<std::optional<nlohmann::json>> ReadServerData(std::string key) = 0;
};

class SubmitScoreToLeaderboardFacet : public SubmitScoreToLeaderboard {
public:
    // No score is passed in, so the implementer has to obtain it from its own state or
    // collaborators.
    engine::Task<> Invoke() final { return SubmitScore(); }

protected:
    virtual engine::Task<> SubmitScore() = 0;
};

class LoadLeaderboardFacet : public LoadLeaderboard {
public:
    // The result can be no list at all or a list without rows. The adapter keeps that difference,
    // and callers must test the optional before reading rows.
    engine::Task<std::optional<std::vector<LeaderboardRow>>> Invoke() final {
        return LoadMainBoard();
    }

protected:
    virtual engine::Task<std::optional<std::vector<LeaderboardRow>>> LoadMainBoard() = 0;
};

class LoadWeeklyLeaderboardFacet : public LoadWeeklyLeaderboard {
public:
    // Has the same signature as the main board's Invoke, so only the separate method names let one
    // object load the two boards differently.
    engine::Task<std::optional<std::vector<LeaderboardRow>>> Invoke() final {
        return LoadWeeklyBoard();
    }

protected:
    virtual engine::Task<std::optional<std::vector<LeaderboardRow>>> LoadWeeklyBoard() = 0;
};

class SetUserDataFacet : public SetUserData {
public:
    // Both parameters are strings, so swapping them would still compile: the display name comes
    // first, then the avatar.
    engine::Task<> Invoke(std::string displayName, std::string avatar) final {
        return UpdateUserData(std::move(displayName), std::move(avatar));
    }

protected:
    virtual engine::Task<> UpdateUserData(std::string displayName, std::string avatar) = 0;
};

class StartMatchmakingFacet : public StartMatchmaking {
public:
    // The arena number is forwarded as given, with no range check here.
    engine::Task<> Invoke(int arena) final { return RequestMatch(arena); }

protected:
    virtual engine::Task<> RequestMatch(int arena) = 0;
};

class CancelMatchmakingFacet : public CancelMatchmaking {
public:
    // Takes no request id, so the implementer must remember which search is under way.
    engine::Task<> Invoke() final { return CancelMatchRequest(); }

protected:
    virtual engine::Task<> CancelMatchRequest() = 0;
};

class SendProgressFacet : public SendProgress {
public:
    // Passes the count on unchanged. A returned task covers this one send, and its errors surface
    // where it is awaited.
    engine::Task<> Invoke(int progress) final { return SendProgressToOpponent(progress); }

protected:
    virtual engine::Task<> SendProgressToOpponent(int progress) = 0;
};

class SendChatFacet : public SendChat {
public:
    // Despite the parameter's name, this is the chat text, as the method it calls shows.
    engine::Task<> Invoke(std::string progress) final {
        return SendChatToOpponent(std::move(progress));
    }

protected:
    virtual engine::Task<> SendChatToOpponent(std::string text) = 0;
};

class IRegisterMatchMakingEventsFacet : public IRegisterMatchMakingEvents {
public:
    // Registration is synchronous and gives back no handle, so nothing here lets a caller
    // unregister. Both callbacks are moved on, and whatever they capture must stay valid for as
    // long as the implementer keeps them.
    void Invoke(OnSucceed onSucceed, std::function<void()> onFailed) final {
        return RegisterMatchMakingEvents(std::move(onSucceed), std::move(onFailed));
    }

protected:
    virtual void RegisterMatchMakingEvents(IRegisterMatchMakingEvents::OnSucceed onSucceed,
                                           std::function<void()> onFailed) = 0;
};

class RegisterToProgressEventFacet : public RegisterToProgressEvent {
public:
    // The listener receives a plain int. Returning the call is legal because both functions return
    // void.
    void Invoke(std::function<void(int progress)> listener) final {
        return RegisterProgressListener(std::move(listener));
    }

protected:
    virtual void RegisterProgressListener(std::function<void(int progress)> listener) = 0;
};

class RegisterToChatEventFacet : public RegisterToChatEvent {
public:
    // The listener takes its text by value, so it gets a string of its own that it may keep or
    // change.
    void Invoke(std::function<void(std::string text)> listener) final {
        return RegisterChatListener(std::move(listener));
    }

protected:
    virtual void RegisterChatListener(std::function<void(std::string text)> listener) = 0;
};

class RegisterToOpponentLeaveExternalServiceFacet : public RegisterToOpponentLeaveExternalService {
public:
    // The callback carries no arguments, so a listener learns that the event happened but not who
    // caused it.
    void Invoke(std::function<void()> listener) final {
        return AddOpponentLeaveListener(std::move(listener));
    }

protected:
    virtual void AddOpponentLeaveListener(std::function<void()> listener) = 0;
};

class LeaveMatchAndCloseSocketFacet : public LeaveMatchAndCloseSocket {
public:
    // One operation covers both leaving and closing, so a caller awaits a single task and does not
    // have to order the two steps itself.
    engine::Task<> Invoke() final { return LeaveMatchAndClose(); }

protected:
    virtual engine::Task<> LeaveMatchAndClose() = 0;
};

class ReportChatAbuseFacet : public ReportChatAbuse {
public:
    // Only the message text is handed over; details such as the match or the sender must come from
    // the implementer's state.
    engine::Task<> Invoke(std::string message) final { return ReportAbuse(std::move(message)); }

protected:
    virtual engine::Task<> ReportAbuse(std::string message) = 0;
};

class RegisterToBanEventFacet : public RegisterToBanEvent {
public:
    // Like the other registrations it returns nothing to await, and the listener is moved, not
    // copied.
    void Invoke(std::function<void()> listener) final {
        return AddBanListener(std::move(listener));
    }

protected:
    virtual void AddBanListener(std::function<void()> listener) = 0;
};

class ShouldForceUpdateFacet : public ShouldForceUpdate {
public:
    // Result is found here through the contract this class derives from. The method below spells
    // out the full name, which shows at a glance whose type it is.
    engine::Task<Result> Invoke() final { return CheckForUpdate(); }

protected:
    virtual engine::Task<ShouldForceUpdate::Result> CheckForUpdate() = 0;
};

class IGetAdminMessagesExternalServiceFacet : public IGetAdminMessagesExternalService {
public:
    // The messages come back as plain strings in a vector, so having none can be expressed as an
    // empty list.
    engine::Task<std::vector<std::string>> Invoke() final { return GetAdminMessages(); }

protected:
    virtual engine::Task<std::vector<std::string>> GetAdminMessages() = 0;
};

class IGetShopExternalServiceFacet : public IGetShopExternalService {
public:
    // Dto here is the shop contract's own nested type, not the one the weekly leader contract
    // declares.
    engine::Task<std::vector<Dto>> Invoke() final { return GetShop(); }

protected:
    // The qualified name matters to implementers: in a class that inherits both contracts with a
    // nested Dto, the bare name would be ambiguous.
    virtual engine::Task<std::vector<IGetShopExternalService::Dto>> GetShop() = 0;
};

class IGetTopOneOfWeeklyLeaderboardFacet : public IGetTopOneOfWeeklyLeaderboard {
public:
    // An empty optional lets the implementer answer that there is no leader to show, so callers
    // must check before using the value.
    engine::Task<std::optional<Dto>> Invoke() final { return GetTopOneOfWeek(); }

protected:
    virtual engine::Task<std::optional<IGetTopOneOfWeeklyLeaderboard::Dto>> GetTopOneOfWeek() = 0;
};

}  // namespace game
