#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "game/word_game/GameLevelStructure.h"
#include "game/word_game/LevelLoaders.h"

namespace game {

class CSceneManager;
class IMessagePopup;
class LevelOrderNumber;
class OfflineWordGameRepository;

// Turns the chosen offline level number into the level's letters and answers,
// once per scene.
class OfflineLevelLoader : public engine::Component,
                           public engine::Injectable,
                           public IOfflineLevelLoader {
public:
    // Loaded on the first read. A level that cannot be played (unknown, or
    // without answers) reads empty, and the player is told and sent back.
    const GameLevelStructure& GetGameLevelStructure() override;

    // The stored answers of the player-facing level, sorted by ascending length
    // (equal lengths keep their stored order, so the cell numbers stay the same
    // on every load). Empty when the level is unknown or has no answers.
    GameLevelStructure Load(int levelIndex);
    // A stored level's answers as the grid and the wheel take them (the online
    // match builds its level the same way, so both phones lay out one grid).
    static GameLevelStructure FromStoredAnswers(const std::vector<std::string>& stored);

    // The wheel's letters: each folded letter as often as it stands in the one
    // answer that holds it most, in order of first sight.
    static std::u32string GetAllLetters(const std::vector<std::u32string>& words);
    static char32_t NormalizePersianLetter(char32_t letter);

    bool IsPlayable() const { return _gameLevelStructure && !_gameLevelStructure->answers.empty(); }

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    void LeaveUnplayableLevel(int levelIndex);

    std::optional<GameLevelStructure> _gameLevelStructure;
    // Application-wide services, alive for the run.
    LevelOrderNumber* levelOrderNumber = nullptr;
    OfflineWordGameRepository* offlineWordGameRepository = nullptr;
    IMessagePopup* popupMessage = nullptr;
    CSceneManager* sceneManager = nullptr;
};

}  // namespace game
