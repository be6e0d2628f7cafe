#pragma once

#include "game/core/server/ServerDto.h"

namespace game {

class AvatarRepository;
namespace FileRepository {
class GloryHallRepository;
class QuestRepository;
}  // namespace FileRepository

// What a cloud save of this build may name, from the loaded catalogues: the
// restore reads the save with ServerDto::FromJson(save, CloudSaveCatalog(...))
// and writes nothing unless that succeeds.
SnapshotCatalog CloudSaveCatalog(const AvatarRepository& avatars,
                                 const FileRepository::GloryHallRepository& titles,
                                 const FileRepository::QuestRepository& quests);

}  // namespace game
