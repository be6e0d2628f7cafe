// The server storage operations: the cloud save, the account's public data,
// the four objects the operators keep, and abuse reports.

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/game_server/NakamaAuthorized.h"
#include "game/game_server/ReplyJson.h"
#include "game/game_server/ServerRecords.h"
#include "game/game_server/UpdateVersions.h"

namespace game {
namespace {

using nlohmann::json;

constexpr const char* kCloudSaveCollection = "player-prefs";
constexpr const char* kReportCollection = "report-chat-abuse";
// Fills the last two fields of both the cloud save's write and the abuse report's.
constexpr int kOwnerOnly = 1;
// The cloud save writer waits this long for a session, at most kWriterWaits times.
constexpr double kWriterWaitSeconds = 0.2;
// Four waits of 0.2 seconds add up to 0.8 seconds, after which the writer goes ahead even without
// a session.
constexpr int kWriterWaits = 4;

// A template, so that the cloud save's ordered_json is written with its keys in insertion order;
// converting it to plain json would sort them.
template <class Json>
std::string Dump(const Json& value) {
    // An indent of -1 gives compact output. The replace handler turns invalid UTF-8 into U+FFFD,
    // where the default one would throw and lose the whole write over one bad byte.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// Shared by the four reads of operator objects below. The collection's name doubles as the key, so
// "shop" asks for key "shop" in collection "shop". An absent object gives nullopt, which each
// caller turns into its own empty answer.
engine::Task<std::optional<json>> NakamaHandler::ReadServerObject(std::string collection) {
    auto check = CheckSession();
    co_await std::move(check);
    std::vector<StorageObjectId> ids{{collection, collection, ""}};
    const std::function<engine::Task<std::vector<ApiStorageObject>>(IGameServerClient&, ApiSession)>
        read = [ids](IGameServerClient& client, ApiSession session) {
            return client.ReadStorageObjects(std::move(session), ids);
        };
    auto call = Authorized(read);
    const std::vector<ApiStorageObject> objects = co_await std::move(call);
    if (objects.empty())
        co_return std::nullopt;
    co_return reply::ParseObject(objects.front().value, "the " + collection + " object");
}

engine::Task<> NakamaHandler::WriteServerData(std::string key, nlohmann::ordered_json value) {
    auto check = CheckSession();
    co_await std::move(check);
    // Ends as soon as a session exists, so a player already logged in waits for nothing.
    for (int i = 0; i < kWriterWaits && CurrentSession() == nullptr; ++i)
        co_await scheduler_->Delay(kWriterWaitSeconds, engine::TimeBase::Real);
    // ReadServerData reads the stored text back through ParseObject, so only an object may go in.
    // Arrays, numbers, texts and null are refused before anything is sent.
    if (!value.is_object())
        throw std::invalid_argument("the cloud save's value must be a JSON object");
    std::vector<StorageWrite> writes{
        {kCloudSaveCollection, key, Dump(value), kOwnerOnly, kOwnerOnly}};
    // The closure owns its copy of the writes and does not move from it, so each call of it sends
    // the same records.
    const std::function<engine::Task<std::vector<ApiStorageAck>>(IGameServerClient&, ApiSession)>
        write = [writes](IGameServerClient& client, ApiSession session) {
            return client.WriteStorageObjects(std::move(session), writes);
        };
    auto call = Authorized(write);
    co_await std::move(call);
}

engine::Task<std::optional<json>> NakamaHandler::ReadServerData(std::string key) {
    auto check = CheckSession();
    co_await std::move(check);
    const std::function<engine::Task<std::vector<ApiStorageObject>>(IGameServerClient&, ApiSession)>
        read = [key](IGameServerClient& client, ApiSession session) {
            // The owner's id comes from the session handed to the closure, so the list is built
            // here, and before the next line moves that session away.
            std::vector<StorageObjectId> ids{{kCloudSaveCollection, key, session.userId}};
            return client.ReadStorageObjects(std::move(session), std::move(ids));
        };
    auto call = Authorized(read);
    const std::vector<ApiStorageObject> objects = co_await std::move(call);
    if (objects.empty())
        co_return std::nullopt;
    co_return reply::ParseObject(objects.front().value, "the cloud save");
}

// A failed update is logged and the task still completes normally, so callers cannot tell from it
// whether the change was stored. CheckSession stands outside the try, so its errors do reach them.
engine::Task<> NakamaHandler::UpdateUserData(std::string displayName, std::string avatar) {
    auto check = CheckSession();
    co_await std::move(check);
    try {
        const std::function<engine::Task<>(IGameServerClient&, ApiSession)> update =
            [displayName, avatar](IGameServerClient& client, ApiSession session) {
                // Copied out first because the order in which a call's arguments are evaluated is
                // not fixed: the session could be moved from before its username was read.
                std::string username = session.username;
                return client.UpdateAccount(std::move(session), std::move(username), displayName,
                                            avatar);
            };
        auto call = Authorized(update);
        co_await std::move(call);
        engine::Log::Info("user data updated: DisplayName = " + displayName +
                          ", Avatar = " + avatar);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Failed to update user data: ") + error.what());
    }
}

// Draws two separate answers from one record: forceUpdate from VersionsToUpdate, update from
// LastVersion. Without a record both keep their defaults.
engine::Task<ShouldForceUpdate::Result> NakamaHandler::CheckForUpdate() {
    auto read = ReadServerObject("force-update");
    const std::optional<json> value = co_await std::move(read);
    ShouldForceUpdate::Result result;
    if (!value)
        co_return result;
    const ForceUpdate record = ForceUpdate::FromJson(*value);
    result.forceUpdate = IsForcedUpdate(appVersion_, record.VersionsToUpdate);
    try {
        result.update = ShouldOptionalUpdate(appVersion_, record.LastVersion);
    } catch (const std::invalid_argument& error) {
        // Turns the comparison's invalid_argument into the error used for malformed server
        // objects, with the object named.
        reply::Fail("the force-update object", error.what());
    }
    co_return result;
}

engine::Task<std::vector<IGetShopExternalService::Dto>> NakamaHandler::GetShop() {
    auto read = ReadServerObject("shop");
    const std::optional<json> value = co_await std::move(read);
    if (!value)
        co_return std::vector<IGetShopExternalService::Dto>{};
    // A missing shop object and one without Items both give an empty list.
    co_return ShopDto::FromJson(*value).Items.value_or(std::vector<IGetShopExternalService::Dto>{});
}

engine::Task<std::vector<std::string>> NakamaHandler::GetAdminMessages() {
    auto read = ReadServerObject("admin-messages");
    const std::optional<json> value = co_await std::move(read);
    if (!value)
        co_return std::vector<std::string>{};
    co_return AdminMessagesDto::FromJson(*value).Messages.value_or(std::vector<std::string>{});
}

// Takes two requests, since the stored object supplies the winner's id and the account supplies
// the names and avatar. The result is nullopt when there is no object, the id is empty, or no user
// is returned for it.
engine::Task<std::optional<IGetTopOneOfWeeklyLeaderboard::Dto>> NakamaHandler::GetTopOneOfWeek() {
    auto read = ReadServerObject("top-one-of-weekly-leaderboard");
    const std::optional<json> value = co_await std::move(read);
    if (!value)
        co_return std::nullopt;
    const std::string id = TopOneStorageObjectDto::FromJson(*value).Id;
    // No winner yet: there is no account to ask for.
    if (id.empty())
        co_return std::nullopt;
    const std::function<engine::Task<std::vector<ApiUser>>(IGameServerClient&, ApiSession)> fetch =
        [id](IGameServerClient& client, ApiSession session) {
            return client.GetUsers(std::move(session), std::vector<std::string>{id});
        };
    auto call = Authorized(fetch);
    const std::vector<ApiUser> users = co_await std::move(call);
    if (users.empty())
        co_return std::nullopt;
    IGetTopOneOfWeeklyLeaderboard::Dto winner;
    winner.Username = users.front().username;
    winner.DisplayName = users.front().displayName;
    winner.Avatar = users.front().avatarUrl;
    co_return winner;
}

engine::Task<> NakamaHandler::ReportAbuse(std::string message) {
    auto check = CheckSession();
    co_await std::move(check);
    if (!opponent)
        throw std::runtime_error("no opponent was announced, so there is nobody to report");
    // Copies the opponent's id before the write is awaited, so a change of opponent meanwhile does
    // not redirect the report.
    const MessageObj report{message, opponent->id};
    // A fresh UUID as the key gives each report its own object; a fixed key would let a second
    // report overwrite the first.
    std::vector<StorageWrite> writes{{kReportCollection, engine::StoredDeviceInfo::MakeUuid(),
                                      Dump(report.ToJson()), kOwnerOnly, kOwnerOnly}};
    const std::function<engine::Task<std::vector<ApiStorageAck>>(IGameServerClient&, ApiSession)>
        write = [writes](IGameServerClient& client, ApiSession session) {
            return client.WriteStorageObjects(std::move(session), writes);
        };
    try {
        auto call = Authorized(write);
        co_await std::move(call);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("The abuse report was not filed: ") + error.what());
        // Unlike UpdateUserData, the failure goes on to the caller after it is logged.
        throw;
    }
}

}  // namespace game
