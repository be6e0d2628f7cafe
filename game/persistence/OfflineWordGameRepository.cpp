/*
 * Loads the word levels once, started by the constructor, and answers lookups from two lists. One
 * keeps each level as its hyphen-joined entry, which GetById splits on request; the other holds
 * the distinct answers of all levels for HasWord. Both are empty until the load succeeds.
 */
#include "game/persistence/OfflineWordGameRepository.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "game/persistence/ContentJson.h"

namespace game {
std::vector<std::string> OfflineWordGameRepository::Answers(std::string_view entry) {
    std::vector<std::string> pieces;
    for (;;) {
        // With no hyphen left, substr takes the whole rest and the loop ends. "a--b" gives "a", an
        // empty piece and "b"; an empty entry gives one empty piece.
        const std::size_t hyphen = entry.find('-');
        pieces.emplace_back(entry.substr(0, hyphen));
        if (hyphen == std::string_view::npos)
            return pieces;
        entry.remove_prefix(hyphen + 1);
    }
}

std::vector<std::string> OfflineWordGameRepository::ParseLevels(const nlohmann::json& json) {
    return TextsOf(json, "level");
}

// The task member is declared after the two lists, so they are already constructed when Initialize
// starts.
OfflineWordGameRepository::OfflineWordGameRepository() : initialization_(Initialize()) {}

engine::Task<> OfflineWordGameRepository::Initialize() {
    try {
        auto load = LoadContentJson(kAssetKey);
        const nlohmann::json json = co_await std::move(load);
        auto loaded = ParseLevels(json);
        std::vector<std::string> distinct;
        std::unordered_set<std::string> seen;
        for (const std::string& level : loaded) {
            for (std::string& answer : Answers(level)) {
                // The set decides whether an answer is new, while the vector keeps the order:
                // "a-b" and "b-c" give a, b, c. The set stores its own copy, so the answer can be
                // moved afterwards.
                if (seen.insert(answer).second)
                    distinct.push_back(std::move(answer));
            }
        }
        // Assigned only once all the work that can fail is behind, so an exception leaves both
        // members as they were.
        levels = std::move(loaded);
        words = std::move(distinct);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("OfflineWordGameRepository: the word levels cannot be "
                                       "loaded: ") +
                           e.what());
    }
}

std::optional<std::vector<std::string>> OfflineWordGameRepository::GetById(int i) const {
    // Values below 1 are ruled out before the cast, which would turn a negative number into a huge
    // one. With 3 levels, 1 to 3 pass, and 3 reads index 2.
    if (i < 1 || static_cast<std::size_t>(i) > levels.size()) {
        engine::Log::Warning("OfflineWordGameRepository: there is no level " + std::to_string(i) +
                             " among " + std::to_string(levels.size()));
        return std::nullopt;
    }
    return Answers(levels[static_cast<std::size_t>(i) - 1]);
}

bool OfflineWordGameRepository::HasWord(std::string_view word) const {
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace game
