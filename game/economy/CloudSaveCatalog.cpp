/*
 * Collects the avatar skus, title key and target pairs, quest keys and numeric limits against
 * which a cloud save is checked. The result is a snapshot of the repositories at the time of the
 * call, so they must be loaded first; entries missing then are missing from the catalogue.
 */
#include "game/economy/CloudSaveCatalog.h"

#include "game/economy/AvatarRepository.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/GloryHallRepository.h"
#include "game/persistence/QuestRepository.h"

namespace game {

SnapshotCatalog CloudSaveCatalog(const AvatarRepository& avatars,
                                 const FileRepository::GloryHallRepository& titles,
                                 const FileRepository::QuestRepository& quests) {
    SnapshotCatalog catalog;
    for (const AvatarData& avatar : avatars.AvatarList())
        catalog.avatars.insert(avatar.Sku);
    for (const auto& title : titles.Items())
        catalog.titles.insert({title.Key, title.Target});
    for (const auto& quest : quests.Quests()) {
        // Daily quests are left out, so their keys are not among the names a save may use.
        if (!FileRepository::QuestRepository::IsDaily(quest.Key))
            catalog.quests.insert(quest.Key);
    }
    catalog.levelOrders = LevelOrderNumber::kLast;
    catalog.arenas = ArenaRepository::kArenaCount;
    return catalog;
}

}  // namespace game
