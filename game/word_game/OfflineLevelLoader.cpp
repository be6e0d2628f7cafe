/*
 * Reads the selected level's stored answers and turns them into a GameLevelStructure: the wheel's
 * letters plus the answers sorted by length. GetGameLevelStructure caches the result, going
 * through Load and FromStoredAnswers on the first call. Failure travels as an empty structure,
 * which that method alone turns into a message and a scene change.
 */
#include "game/word_game/OfflineLevelLoader.h"

#include <glib.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Utf8.h"
#include "game/core/IMessagePopup.h"
#include "game/core/ImgAssetName.h"
#include "game/core/UserMessages.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/front_end/CSceneManager.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "game/persistence/SelectedOfflineLevel.h"
#include "game/word_game/LetterFolding.h"

namespace game {

// Must run before the first read of the level, because Load and LeaveUnplayableLevel use these
// pointers without a null check.
void OfflineLevelLoader::Inject(engine::Resolver& resolver) {
    levelOrderNumber = &resolver.Resolve<LevelOrderNumber>();
    offlineWordGameRepository = &resolver.Resolve<OfflineWordGameRepository>();
    popupMessage = &resolver.Resolve<IMessagePopup>();
    sceneManager = &resolver.Resolve<CSceneManager>();
}

// The result is stored before it is tested, so an empty level is also cached and the player is
// told once. The caller still gets the empty structure back and must cope with it.
const GameLevelStructure& OfflineLevelLoader::GetGameLevelStructure() {
    if (!_gameLevelStructure) {
        _gameLevelStructure = Load(SelectedOfflineLevel::Id());
        if (_gameLevelStructure->answers.empty())
            LeaveUnplayableLevel(SelectedOfflineLevel::Id());
    }
    return *_gameLevelStructure;
}

// Maps the player's level number to a repository id first; the two need not be equal. Nothing is
// cached here.
GameLevelStructure OfflineLevelLoader::Load(int levelIndex) {
    const int id = levelOrderNumber->GetRandomId(levelIndex);
    const auto stored = offlineWordGameRepository->GetById(id);
    if (!stored)
        return {};
    return FromStoredAnswers(*stored);
}

GameLevelStructure OfflineLevelLoader::FromStoredAnswers(const std::vector<std::string>& stored) {
    std::vector<std::u32string> level;
    for (const std::string& answer : stored) {
        // An empty piece ("a--b") holds no cell and could never be guessed.
        if (!answer.empty())
            level.push_back(engine::DecodeUtf8(answer));
    }
    if (level.empty())
        return {};
    GameLevelStructure structure;
    // Taken before the sort, so the wheel's letters follow the stored order of the answers and not
    // their lengths.
    structure.word = GetAllLetters(level);
    std::stable_sort(
        level.begin(), level.end(),
        [](const std::u32string& a, const std::u32string& b) { return a.size() < b.size(); });
    structure.answers = std::move(level);
    return structure;
}

char32_t OfflineLevelLoader::NormalizePersianLetter(char32_t letter) {
    return LetterFolding::Fold(letter);
}

// If folding leaves these letters alone, "noon" and "to" give "nnoot": two n and two o from the
// first word, one t from the second, whose single o adds nothing.
std::u32string OfflineLevelLoader::GetAllLetters(const std::vector<std::u32string>& words) {
    // Letters in order of first sight, each with its largest count in one answer.
    std::vector<char32_t> order;
    std::map<char32_t, int> largest;
    for (const std::u32string& word : words) {
        std::map<char32_t, int> counts;
        for (const char32_t character : word) {
            // Spaces, digits and joiners are not alphabetic and get no place on the wheel, though
            // the answers themselves keep them.
            const auto lower = static_cast<char32_t>(g_unichar_tolower(character));
            if (!g_unichar_isalpha(lower))
                continue;
            const char32_t folded = NormalizePersianLetter(lower);
            if (largest.find(folded) == largest.end()) {
                order.push_back(folded);
                largest[folded] = 0;
            }
            counts[folded] += 1;
        }
        // Takes the maximum and not the sum, since answers are spelled one at a time and can share
        // the wheel's letters.
        for (const auto& [letter, count] : counts)
            largest[letter] = std::max(largest[letter], count);
    }
    std::u32string letters;
    for (const char32_t letter : order)
        letters.append(static_cast<std::size_t>(largest[letter]), letter);
    return letters;
}

// Takes the player's level number, not the repository id, so that is the number in the log.
void OfflineLevelLoader::LeaveUnplayableLevel(int levelIndex) {
    engine::Log::Error("offline level " + std::to_string(levelIndex) +
                       " cannot be played: it is unknown or has no answers");
    popupMessage->ShowMessage(UserMessages::THIS_LEVEL_IS_FOR_NEXT_UPDATE_WAIT_PLEASE,
                              ImgAssetName::CROSS);
    sceneManager->LoadPreviousScene(true);
}

}  // namespace game
