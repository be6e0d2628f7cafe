/*
 * Supplies the level of an online match, built once and then kept in structure_. Start and outside
 * readers share GetGameLevelStructure, so whichever comes first does the work.
 */
#include "game/online_match/OnlineLevelLoader.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "game/core/GameMode.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "game/persistence/OnlineGameRepository.h"
#include "game/word_game/OfflineLevelLoader.h"

namespace game {

void OnlineLevelLoader::Inject(engine::Resolver& resolver) {
    onlineGameRepository = &resolver.Resolve<OnlineGameRepository>();
    offlineWordGameRepository = &resolver.Resolve<OfflineWordGameRepository>();
}

void OnlineLevelLoader::Start() {
    if (GameMode::IsOnLine())
        GetGameLevelStructure();
}

int OnlineLevelLoader::LevelInContent(int levelNumber, int levelCount) {
    if (levelNumber == 0)
        return 1;
    // With no levels stored there is nothing to wrap into; returning here also keeps the modulo
    // below from dividing by zero.
    if (levelCount <= 0 || (levelNumber >= 1 && levelNumber <= levelCount))
        return levelNumber;
    // With 50 levels, 51 becomes level 1. For -1 the remainder is -2, since C++ keeps the
    // dividend's sign; adding 50 gives 48, so level 49.
    const int wrapped = (levelNumber - 1) % levelCount;
    return (wrapped < 0 ? wrapped + levelCount : wrapped) + 1;
}

const GameLevelStructure& OnlineLevelLoader::GetGameLevelStructure() {
    if (structure_)
        return *structure_;
    // A reference, so the change from 0 to 1 is written back to the repository; a wrapped level is
    // not.
    int& number = onlineGameRepository->LevelNumber;
    if (number == 0)
        number = 1;
    const int level = LevelInContent(number, offlineWordGameRepository->LevelCount());
    if (level != number) {
        engine::Log::Warning("the match's level " + std::to_string(number) +
                             " is not in the content; level " + std::to_string(level) +
                             " is played instead");
    }
    const auto stored = offlineWordGameRepository->GetById(level);
    // A missing level is cached as an empty structure, so callers still get a valid reference.
    structure_ = stored ? OfflineLevelLoader::FromStoredAnswers(*stored) : GameLevelStructure{};
    if (structure_->answers.empty())
        engine::Log::Error("the match's level " + std::to_string(level) + " has no answers");
    return *structure_;
}

}  // namespace game
