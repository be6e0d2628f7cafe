#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace engine {
class Random;
}

namespace game {

class IAvatarCatalog;

// Draws the bot that stands in for an opponent nobody was found for: a name from the
// content asset "random-names", an avatar of the catalogue and a level number in the
// chosen arena's range. Each draw overwrites the three fields.
class BotRepository {
public:
    static constexpr const char* kNamesKey = "random-names";
    // Level numbers, the end not included: the first arena's, and every other's (the
    // search asks for bots in the first two arenas only).
    static constexpr int kFirstArenaLevelFrom = 100;
    static constexpr int kFirstArenaLevelEnd = 400;
    static constexpr int kOtherArenaLevelFrom = 400;
    static constexpr int kOtherArenaLevelEnd = 800;

    // Both live for the run.
    BotRepository(const IAvatarCatalog& avatarRepository, engine::Random& random);
    BotRepository(const BotRepository&) = delete;
    BotRepository& operator=(const BotRepository&) = delete;

    // Reads the names anew on every call. Fails, leaving the fields as they were, when
    // the names cannot be loaded or there is no name or no avatar to draw.
    engine::Task<> ChooseRandom();

    std::string Name;
    std::string Avatar;  // an avatar sku
    int LevelId = 0;

private:
    const IAvatarCatalog& avatarRepository;
    engine::Random& random_;
};

}  // namespace game
