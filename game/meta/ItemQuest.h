#pragma once

#include <optional>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/persistence/QuestRepository.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

class PrizeQueue;
class QuorelContext;
class StepJournal;

// One row of the quest lists: the next goal of one counter's chain, with its progress
// and its gift. The row's object name carries its goal ("PlayingOffline_50"); a claim
// pays the gift and moves the row on to the chain's next goal, or removes it after the
// last one.
class ItemQuest final : public engine::Component, public engine::Injectable {
public:
    // Scene data.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> prizeValue;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::GameObject> PlusIcon;  // shown while the goal can be claimed
    engine::Ref<engine::Button> button;        // the whole row claims

    std::optional<FileRepository::QuestModel> quest;
    // The counter as read when the row was set up.
    int progress = 0;

    // The row's look, on a new inactive object under the parent: the template the
    // quest lists make their rows from.
    static engine::GameObject& BuildTemplate(engine::GameObject& parent);

    // Reads the goal named by the object's name and shows it; a name that does not
    // name a goal is an error, and the row stays as the template made it.
    void Init();
    // Below the target, nothing. The goal is recorded as claimed and its gift
    // credited in one durable step; when that cannot be stored, neither happens.
    void GetPrize();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    PrizeQueue* prizeQueue = nullptr;  // application-wide, for the run
    FileRepository::QuestRepository* questRepository = nullptr;
    QuorelContext* quorelContext_ = nullptr;
    StepJournal* journal_ = nullptr;
};

}  // namespace game
