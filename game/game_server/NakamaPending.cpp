// The leaderboards' operations, which arrive with their own work; until then
// they fail plainly rather than pretend.

#include <stdexcept>

#include "game/game_server/NakamaHandler.h"

namespace game {
namespace {

[[noreturn]] void NotYet(const char* what) {
    throw std::logic_error(std::string(what) + " is not available in this build");
}

}  // namespace

engine::Task<> NakamaHandler::SubmitScore() {
    NotYet("Submitting a score");
    co_return;
}

engine::Task<std::optional<std::vector<LeaderboardRow>>> NakamaHandler::LoadMainBoard() {
    NotYet("The main leaderboard");
    co_return std::nullopt;
}

engine::Task<std::optional<std::vector<LeaderboardRow>>> NakamaHandler::LoadWeeklyBoard() {
    NotYet("The weekly leaderboard");
    co_return std::nullopt;
}

}  // namespace game
