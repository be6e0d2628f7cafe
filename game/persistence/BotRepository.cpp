/*
 * Makes up a bot opponent by loading the name list, reading the avatar catalogue and drawing a
 * name, an avatar and a level. The results stay in the public fields, so callers await
 * ChooseRandom before reading them.
 */
#include "game/persistence/BotRepository.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/platform/Random.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/persistence/ContentJson.h"
#include "game/persistence/IAvatarCatalog.h"

namespace game {

BotRepository::BotRepository(const IAvatarCatalog& avatarRepository, engine::Random& random)
    : avatarRepository(avatarRepository), random_(random) {}

engine::Task<> BotRepository::ChooseRandom() {
    auto load = LoadContentJson(kNamesKey);
    const nlohmann::json json = co_await std::move(load);
    const std::vector<std::string> names = TextsOf(json, "bot name");
    const auto& avatars = avatarRepository.AvatarList();
    // Both lists are checked before the first field is written, which keeps the old bot whole on
    // failure and gives draw a count of at least 1.
    if (names.empty())
        throw std::runtime_error("BotRepository: there are no bot names");
    if (avatars.empty())
        throw std::runtime_error("BotRepository: there are no avatars to give a bot");

    const auto draw = [this](std::size_t count) {
        return static_cast<std::size_t>(random_.NextBelow(static_cast<std::uint32_t>(count)));
    };
    const bool firstArena = SelectedArenaIndex::Ins().Index == 1;
    Name = names[draw(names.size())];
    Avatar = avatars[draw(avatars.size())].Sku;
    // Arena 1 gives levels 100 to 399; any other index, 0 included, gives 400 to 799.
    LevelId = firstArena ? random_.NextInt(kFirstArenaLevelFrom, kFirstArenaLevelEnd)
                         : random_.NextInt(kOtherArenaLevelFrom, kOtherArenaLevelEnd);
}

}  // namespace game
