#pragma once

#include <optional>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "game/word_game/GameLevelStructure.h"
#include "game/word_game/LevelLoaders.h"

namespace game {

class OfflineWordGameRepository;
class OnlineGameRepository;

// The match's level: the stored level the match names (no level order in
// between), built as the offline loader builds one, so both phones lay out
// the same grid and wheel.
class OnlineLevelLoader : public engine::Component,
                          public engine::Injectable,
                          public IOnlineLevelLoader {
public:
    // Built on the first read (or at the start, whichever comes first).
    const GameLevelStructure& GetGameLevelStructure() override;

    // The stored level to play for a match's number: 0 (never set) is 1, and a
    // number the content does not hold wraps into it, the same on both phones.
    static int LevelInContent(int levelNumber, int levelCount);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    std::optional<GameLevelStructure> structure_;
    // Application-wide, alive for the run.
    OnlineGameRepository* onlineGameRepository = nullptr;
    OfflineWordGameRepository* offlineWordGameRepository = nullptr;
};

}  // namespace game
