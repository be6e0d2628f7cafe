// The two leaderboards of online wins: a win adds a point to both, and either
// loads with its players' profiles.

#include <functional>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WhenAll.h"
#include "game/game_server/NakamaAuthorized.h"
#include "game/game_server/ReplyJson.h"
#include "game/game_server/ServerRecords.h"

namespace game {
namespace {

constexpr const char* kMainBoard = "main-leaderboard";
constexpr const char* kWeeklyBoard = "weekly-leaderboard";
constexpr const char* kProfileFunction = "get_users_profile";
constexpr int kBoardLimit = 100;
// A load waits this long for a session, at most kBoardSessionWaits times.
constexpr double kBoardSessionWaitSeconds = 0.3;
// Four waits of 0.3 seconds, so about 1.2 seconds in all.
constexpr int kBoardSessionWaits = 4;

// Null when the user has no entry. The result points into profiles, so it is valid just as long as
// that object lives.
const UserProfileDto* ProfileOf(const UserProfilesDto& profiles, const std::string& userId) {
    for (const UserProfileDto& profile : profiles.Users) {
        if (profile.UserId == userId)
            return &profile;
    }
    return nullptr;
}

}  // namespace

engine::Task<> NakamaHandler::SubmitScore() {
    // Offline the point is lost: a queued one could be replayed into a later week.
    if (!IsInternetAvailable())
        co_return;
    auto check = CheckSession();
    co_await std::move(check);
    // The board name is captured by value because Authorized may run the call a second time after
    // a new login, when this lambda has long returned.
    const auto point = [this](std::string board) {
        const std::function<engine::Task<ApiLeaderboardRecord>(IGameServerClient&, ApiSession)>
            write = [board](IGameServerClient& client, ApiSession session) {
                // Increment adds to the stored score: a player at 7 goes to 8.
                return client.WriteLeaderboardRecord(std::move(session), board, 1, 0,
                                                     LeaderboardOperator::Increment);
            };
        return Authorized(write);
    };
    try {
        // The two writes are separate: if one fails, a point the other board has taken stays.
        auto both = engine::WhenAll(point(kMainBoard), point(kWeeklyBoard));
        co_await std::move(both);
    } catch (const engine::OperationCanceledException&) {
        // Caught ahead of the general handler, so a cancellation leaves the coroutine and is not
        // logged as a failed score.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Failed to submit score: ") + error.what());
    }
}

// Makes two calls in turn, the records and then their owners' profiles, and joins the replies by
// owner id. A board without records gives an empty list, which is not the same as the nullopt of a
// failed load.
engine::Task<std::optional<std::vector<LeaderboardRow>>> NakamaHandler::LoadBoard(
    std::string boardId) {
    auto check = CheckSession();
    co_await std::move(check);
    // With a session at hand this does not wait. If none comes in time the load goes on, and the
    // try below turns the failure into nullopt.
    for (int i = 0; i < kBoardSessionWaits && CurrentSession() == nullptr; ++i)
        co_await scheduler_->Delay(kBoardSessionWaitSeconds, engine::TimeBase::Real);
    try {
        const std::function<engine::Task<std::vector<ApiLeaderboardRecord>>(IGameServerClient&,
                                                                            ApiSession)>
            list = [boardId](IGameServerClient& client, ApiSession session) {
                return client.ListLeaderboardRecords(std::move(session), boardId, kBoardLimit);
            };
        auto listing = Authorized(list);
        const std::vector<ApiLeaderboardRecord> records = co_await std::move(listing);

        std::vector<std::string> owners;
        owners.reserve(records.size());
        for (const ApiLeaderboardRecord& record : records)
            owners.push_back(record.ownerId);
        // There is no early return for an empty board: the profile call is made then too.
        const std::string request = UserProfilesDto::RequestFor(owners);
        const std::function<engine::Task<std::string>(IGameServerClient&, ApiSession)> ask =
            [request](IGameServerClient& client, ApiSession session) {
                return client.Rpc(std::move(session), kProfileFunction, request);
            };
        auto call = Authorized(ask);
        const std::string reply = co_await std::move(call);
        const UserProfilesDto profiles =
            UserProfilesDto::FromJson(reply::ParseObject(reply, "the profile function's reply"));

        // Taken after both calls, since either may have logged in again. If the session has lapsed
        // by now this throws, and the whole board is given up, records included.
        const ApiSession session = RequireSession();
        std::vector<LeaderboardRow> rows;
        rows.reserve(records.size());
        for (const ApiLeaderboardRecord& record : records) {
            LeaderboardRow row;
            // The place is the position in the server's order: the first row gets 0 + 1 = 1, the
            // third 2 + 1 = 3, and equal scores get different places.
            row.index = static_cast<int>(rows.size()) + 1;
            row.username = record.username;
            row.score = record.numScore;
            // Own rows are found by username, while profiles are matched by owner id.
            row.isOwn = record.username == session.username;
            // A player without a saved profile still has their row, with defaults.
            if (const UserProfileDto* profile = ProfileOf(profiles, record.ownerId)) {
                row.displayName = profile->Nickname;
                row.avatar = profile->OwnedAvatar;
                if (profile->SelectedGloryHall) {
                    row.gloryHallNameType = profile->SelectedGloryHall->Id;
                    row.gloryHallTarget = profile->SelectedGloryHall->Target;
                }
            }
            rows.push_back(std::move(row));
        }
        co_return rows;
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Failed to load leaderboard: ") + error.what());
    }
    co_return std::nullopt;
}

// Not a coroutine itself: it passes on LoadBoard's task, and the id becomes a std::string which
// that task owns.
engine::Task<std::optional<std::vector<LeaderboardRow>>> NakamaHandler::LoadMainBoard() {
    return LoadBoard(kMainBoard);
}

engine::Task<std::optional<std::vector<LeaderboardRow>>> NakamaHandler::LoadWeeklyBoard() {
    return LoadBoard(kWeeklyBoard);
}

}  // namespace game
