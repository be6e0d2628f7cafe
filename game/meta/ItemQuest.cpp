/*
 * Shows one quest goal and lets the player claim it, after which the same row moves on to the next
 * unclaimed goal with that key. The object's name is the row's identity: Init parses it, loads the
 * quest and its counter, and refreshes the parts. GetPrize stores the claim and its gift in one
 * durable step, then renames the object and calls Init again, or destroys the row when no goal is
 * left. The name and the injected services must be in place before Start.
 */
#include "game/meta/ItemQuest.h"

#include <stdexcept>
#include <string>

#include "engine/di/Resolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/UserMessages.h"
#include "game/economy/PrizeQueue.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/GoalProgress.h"
#include "game/meta/QuestButtons.h"
#include "game/meta/RowLayout.h"
#include "game/meta/RowName.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/StepJournal.h"

namespace game {

namespace {
constexpr engine::Vec2 kRowSize{860, 200};
constexpr engine::Vec2 kTitlePosition{115, 42};
constexpr engine::Vec2 kTitleSize{590, 96};
constexpr float kTitleFontSize = 38;
constexpr engine::Vec2 kSliderPosition{115, -50};
constexpr engine::Vec2 kSliderSize{560, 44};
constexpr float kProgressFontSize = 32;
constexpr engine::Vec2 kGiftPosition{-305, 0};
constexpr engine::Vec2 kGiftSize{200, 140};
constexpr float kCoinSize = 52;
constexpr engine::Vec2 kPlusPosition{88, 58};
constexpr engine::Vec2 kPlusSize{64, 64};
}  // namespace

// Two parts take input: the row through the Button added here, and the gift square through its own
// BtnGetQuestPrize, which is given a reference to this item.
engine::GameObject& ItemQuest::BuildTemplate(engine::GameObject& parent) {
    engine::Image& row = PopupKit::AddImage(parent, "ItemQuest", "ListRow", {}, kRowSize);
    row.SetRaycastTarget(true);
    engine::GameObject& object = row.GetGameObject();
    auto& item = object.AddComponent<ItemQuest>();
    item.button = &object.AddComponent<engine::Button>();

    engine::Text& titleText =
        PopupKit::AddText(object, "Title", "", kTitlePosition, kTitleSize, kTitleFontSize);
    titleText.SetAlignment(engine::TextAlignment::Right);
    item.title = &titleText;
    engine::Slider& bar = RowLayout::AddProgressBar(object, kSliderPosition, kSliderSize);
    item.progressSlider = &bar;
    // The label is a child of the bar, in a box 1.4 times the bar's height: 44 * 1.4 = 61.6.
    item.progressText =
        &RowLayout::AddLabel(bar.GetGameObject(), "ProgressText", {0, 2},
                             {kSliderSize.x, kSliderSize.y * 1.4f}, kProgressFontSize);

    engine::Image& gift =
        PopupKit::AddImage(object, "Gift", "SquareYellow", kGiftPosition, kGiftSize, {"Ui", "Btn"});
    gift.SetRaycastTarget(true);
    gift.GetGameObject().AddComponent<BtnGetQuestPrize>().quest = engine::Ref<ItemQuest>(item);
    item.prizeValue = &RowLayout::AddGiftAmount(gift.GetGameObject(), {0, 8}, kCoinSize);
    // The object is kept, not the image, because Init switches the whole icon on and off.
    item.PlusIcon =
        &PopupKit::AddImage(gift.GetGameObject(), "PlusIcon", "Plus", kPlusPosition, kPlusSize)
             .GetGameObject();

    object.SetActive(false);
    return object;
}

void ItemQuest::Inject(engine::Resolver& resolver) {
    prizeQueue = &resolver.Resolve<PrizeQueue>();
    questRepository = &resolver.Resolve<FileRepository::QuestRepository>();
    quorelContext_ = &resolver.Resolve<QuorelContext>();
    journal_ = &resolver.Resolve<StepJournal>();
}

void ItemQuest::Start() {
    if (engine::Button* claim = button.Get()) {
        // GetPrize can destroy the row, so the listener holds a Ref and ignores a press once the
        // row is gone.
        claim->OnClick().AddListener([self = engine::Ref<ItemQuest>(this)] {
            if (ItemQuest* row = self.Get())
                row->GetPrize();
        });
    }
    Init();
}

// Runs at start and again after a claim that has a next goal, so it sets the texts, slider and
// icon afresh each time. It throws when the name cannot be parsed or no such quest exists.
void ItemQuest::Init() {
    const std::optional<RowName> name = RowName::Parse(GetGameObject().Name());
    if (!name)
        throw std::invalid_argument("ItemQuest: the row '" + GetGameObject().Name() +
                                    "' names no goal");
    quest = questRepository->Get(name->key, name->target);
    if (!quest)
        throw std::invalid_argument("ItemQuest: no quest " + GetGameObject().Name());

    // The counter is read by key alone, so goals with the same key share it. A counter of 60 makes
    // a target of 50 claimable, and shows as "60/100" with the bar at 0.6 against a target of 100.
    progress = quorelContext_->Progression().Get(quest->Key);
    const GoalProgress goal{progress, quest->Target};
    if (engine::Text* text = title.Get())
        text->SetText(quest->Title);
    if (engine::Slider* slider = progressSlider.Get())
        slider->SetValueWithoutNotify(goal.Fraction());
    if (engine::Text* text = progressText.Get())
        text->SetText(goal.Text());
    if (engine::Text* text = prizeValue.Get())
        text->SetText(std::to_string(quest->Gift));

    // The plus and the figures take turns: 50 of 50 shows the plus and hides the text, 49 of 50
    // does the reverse.
    const bool claimable = goal.IsReached();
    if (engine::GameObject* plus = PlusIcon.Get())
        plus->SetActive(claimable);
    if (engine::Text* text = progressText.Get())
        text->GetGameObject().SetActive(!claimable);
}

void ItemQuest::GetPrize() {
    // This tests the counter as Init last read it, so what can be claimed agrees with what the row
    // shows.
    if (!quest || progress < quest->Target)
        return;
    const FileRepository::QuestModel claimed = *quest;
    // The claim and its gift hold together or not at all.
    DurableStep step("quest claim");
    questRepository->Complete(step, claimed.Key, claimed.Target);
    PrizeArgs gift{std::string(Types::GOLD),
                   claimed.Gift,
                   std::string(UserMessages::COIN_PRIZE_FOR_DOING_THIS_QUEST),
                   {}};
    // The gift joins the step before the commit. If either call fails, the row keeps its goal and
    // can be pressed again.
    if (!prizeQueue->EnqueueOrExecute(std::move(gift), step) || !journal_->Commit(std::move(step)))
        return;

    // Asked only once the claim is committed, so the goal just claimed no longer counts as
    // uncompleted.
    const std::optional<FileRepository::QuestModel> next =
        questRepository->GetFirstUnCompleted(claimed.Key);
    if (!next) {
        // Returning right after this keeps Init from running on a row that is going away.
        GetGameObject().Destroy();
        return;
    }
    // The name has to change before Init, which finds its quest through it; under the old name the
    // row would load the claimed goal again.
    GetGameObject().SetName(RowName::Format(next->Key, next->Target));
    Init();
}

}  // namespace game
