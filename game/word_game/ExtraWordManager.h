#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/di/Lazy.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/word_game/ExtraWordSeams.h"

namespace engine {
class GameObject;
class Resolver;
class TaskScheduler;
}  // namespace engine

namespace game {

class OfflineWordGameRepository;
class PopupExtraWords;
class PrizeQueue;
class StepJournal;
class VexaSfx;
namespace FileRepository {
class ExtraWordRepository;
}

// Extra words of offline levels: a guess that answers no cell of this grid but
// answers some other level. Every 5 found earn a prize, taken from the popup
// behind the extra-word icon.
class ExtraWordManager : public IExtraWordJudge {
public:
    static constexpr double kReadySoundDelaySeconds = 1.0;

    explicit ExtraWordManager(engine::Resolver& resolver);

    // Called by the judging with the folded guess. True when it is an extra
    // word, new or repeated; the sound, the toast and the event are done here.
    bool IsExtraWord(std::u32string_view foldedWord) override;
    // Records and counts one new extra word, as one durable step; makes the icon
    // jump once 5 are waiting.
    engine::Task<> Add(std::string word);
    // The extra words found and not yet paid for.
    static int Get();
    // Takes one prize: 5 words for 12 of the main currency, counted and credited as
    // one durable step. The argument is ignored.
    void GetPrize(std::string_view param = {});

    // The answer, as some level stores it, whose folded form the guess is;
    // nothing when no level has one.
    std::optional<std::string> StoredForm(std::u32string_view foldedWord) const;

private:
    // The scene's root object, to which the waits are bound.
    engine::Ref<engine::GameObject> sceneRoot_;
    // The scene's popup, made when a prize is taken.
    engine::Lazy<PopupExtraWords> popupExtraWords_;
    // Application-wide, alive for the run.
    engine::TaskScheduler* scheduler_ = nullptr;
    VexaSfx* vexaSfx = nullptr;
    PrizeQueue* prizeQueue = nullptr;
    StepJournal* journal_ = nullptr;
    OfflineWordGameRepository* offlineWordGameRepository = nullptr;
    FileRepository::ExtraWordRepository* extraWordRepository = nullptr;
    // Every stored answer by its folded form, made at the first lookup after
    // the levels have loaded.
    mutable std::unordered_map<std::u32string, std::string> storedByFolded_;
};

}  // namespace game
