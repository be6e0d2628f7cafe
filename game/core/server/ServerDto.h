#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/server/GloryHallDto.h"

namespace game {

// One arena's run in the cloud save, member for member the arena progress entry.
struct CurrentArenaProgression {
    int Index = 0;  // 1 to 3
    int WinRate = 0;
    int LoseRate = 0;
    bool IsActive = false;
    bool operator==(const CurrentArenaProgression&) const = default;
};

// What a cloud save may name: the keys of this build's catalogues, so a save
// that names anything else is refused before its keys become asset lookups.
struct SnapshotCatalog {
    std::set<std::string, std::less<>> avatars;    // avatar skus
    std::set<std::pair<std::string, int>> titles;  // honour titles, (key, target)
    std::set<std::string, std::less<>> quests;     // the counter keys of non-daily quests
    int levelOrders = 0;                           // level-order tables 1 to levelOrders
    int arenas = 0;                                // arenas 1 to arenas
};

// A cloud save that cannot be restored; what() names the member and the fault.
class InvalidSnapshot : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The cloud save: a snapshot of all the player's local progress, kept as one
// JSON object in the player's server storage ("player-prefs", "data"). This is
// the one place that fixes its form: the members below, in this order, under
// these names; numbers as JSON numbers, flags as true or false, texts as JSON
// strings, and an absent text or array as null.
struct ServerDto {
    int Zub = 0;
    int Gem = 0;
    int OfflineWord = 0;    // counter "PlayingOffline"
    int OfflineSudoku = 0;  // counter "OfflineSudokuLevel"
    int OnlineBox = 0;      // counter "OnlineBoxGotten"
    int OnlinePlay = 0;     // counter "PlayingOnline"
    int Arena1Done = 0;
    int Arena2Done = 0;
    int Arena3Done = 0;
    int Arena1Win = 0;
    int Arena2Win = 0;
    int Arena3Win = 0;
    int Arena1Lose = 0;
    int Arena2Lose = 0;
    int Arena3Lose = 0;
    int LevelOrder = 0;
    std::optional<std::vector<std::string>> BoughtAvatars;  // in list order
    std::optional<std::string> OwnedAvatar;                 // empty while none is chosen
    std::optional<std::string> NickName;
    bool IsUsedInstagram = false;
    bool IsUsedTelegram = false;
    bool IsUsedRubika = false;
    // The interrupted word level's revealed cells as stored ("[1,2,3,7]"); empty for none.
    std::optional<std::string> WordGameProgress;
    std::optional<std::vector<GloryHallDto>> GloryHalls;
    // "{key}-{latest progression}" per non-daily quest, e.g. "Arena1Win-3".
    std::optional<std::vector<std::string>> QuestProgression;
    bool IsRatedApp = false;
    std::optional<std::vector<CurrentArenaProgression>> CurrentArenaProgressions;

    // Bounds of what a restore accepts: a save past them is not one this game made.
    static constexpr int kMaxBalance = 10'000'000;
    static constexpr int kMaxCount = 1'000'000;
    static constexpr std::size_t kMaxListLength = 256;
    static constexpr std::size_t kMaxNickNameLength = 64;  // code points
    static constexpr std::size_t kMaxKeyLength = 64;
    static constexpr int kMaxRevealedCell = 255;
    static constexpr char kQuestSeparator = '-';

    bool operator==(const ServerDto&) const = default;

    // The JSON form, members in order.
    nlohmann::ordered_json ToJson() const;
    // Reads a save back and checks all of it (member types, ranges, lengths,
    // keys against the catalogue) before anything is returned, so a restore
    // either has the whole snapshot or an InvalidSnapshot naming what is wrong.
    // Members this form does not know are ignored.
    static ServerDto FromJson(const nlohmann::json& value, const SnapshotCatalog& catalog);
    // The quest entry of a counter key and its latest progression.
    static std::string QuestEntry(const std::string& key, int progression);
    // The quest entries of a save read by FromJson as (key, progression) pairs, in order.
    std::vector<std::pair<std::string, int>> QuestPairs() const;
};

}  // namespace game
