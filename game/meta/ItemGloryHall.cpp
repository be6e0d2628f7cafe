/*
 * Builds, fills and drives one honour-title row. Start parses the object's name, loads the title's
 * model, status and counter, and hands the matching look to Show. A press goes through OnClick,
 * which decides from the row's own status whether to claim or select. Selecting fires an event
 * that each started row listens to, so the row selected before turns itself back. The status is
 * held both in the repository and in the row, and a change goes to the repository first. Captions
 * and sprites change through Show, whose counter settles which pending sprite load still applies.
 */
#include "game/meta/ItemGloryHall.h"

#include <memory>
#include <stdexcept>

#include "engine/assets/Asset.h"
#include "engine/di/Resolver.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/AddressableLables.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/Status.h"
#include "game/core/UserMessages.h"
#include "game/core/VexaAddressables.h"
#include "game/economy/PrizeQueue.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/GloryHallRowLook.h"
#include "game/meta/GoalProgress.h"
#include "game/meta/RowLayout.h"
#include "game/meta/RowName.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/StepJournal.h"

namespace game {

namespace {
constexpr engine::Vec2 kRowSize{860, 250};
constexpr engine::Vec2 kTitlePosition{120, 66};
constexpr engine::Vec2 kTitleSize{580, 70};
constexpr float kTitleFontSize = 46;
constexpr engine::Vec2 kDescriptionPosition{120, 4};
constexpr engine::Vec2 kDescriptionSize{580, 56};
constexpr float kDescriptionFontSize = 32;
constexpr engine::Vec2 kSliderPosition{120, -66};
constexpr engine::Vec2 kSliderSize{560, 40};
constexpr engine::Vec2 kButtonPosition{-290, 28};
constexpr engine::Vec2 kButtonSize{250, 116};
constexpr float kCaptionFontSize = 38;
constexpr engine::Vec2 kGiftPosition{-290, -74};
constexpr float kCoinSize = 50;
}  // namespace

// Sets the item's public references as it makes each part. Start and Show reach the parts through
// these and skip one whose reference is empty.
engine::GameObject& ItemGloryHall::BuildTemplate(engine::GameObject& parent) {
    engine::Image& row = PopupKit::AddImage(parent, "ItemGloryHall", "ListRow", {}, kRowSize);
    engine::GameObject& object = row.GetGameObject();
    auto& item = object.AddComponent<ItemGloryHall>();

    engine::Text& titleText =
        PopupKit::AddText(object, "Title", "", kTitlePosition, kTitleSize, kTitleFontSize);
    titleText.SetAlignment(engine::TextAlignment::Right);
    titleText.SetWrap(false);
    item.title = &titleText;
    engine::Text& descriptionText = PopupKit::AddText(
        object, "Description", "", kDescriptionPosition, kDescriptionSize, kDescriptionFontSize);
    descriptionText.SetAlignment(engine::TextAlignment::Right);
    item.description = &descriptionText;
    item.progressSlider = &RowLayout::AddProgressBar(object, kSliderPosition, kSliderSize);

    engine::Image& face = PopupKit::AddImage(object, "Button", "SquareYellow", kButtonPosition,
                                             kButtonSize, {"Ui", "Btn"});
    // The face has to take raycasts for the button on it to receive presses.
    face.SetRaycastTarget(true);
    item.btn = &face;
    item.button = &face.GetGameObject().AddComponent<engine::Button>();
    // The caption is a child of the button face and 24 narrower than it: 250 - 24 = 226.
    item.progressText = &RowLayout::AddLabel(face.GetGameObject(), "Caption", {0, 6},
                                             {kButtonSize.x - 24, kButtonSize.y}, kCaptionFontSize);
    item.prizeValue = &RowLayout::AddGiftAmount(object, kGiftPosition, kCoinSize);

    object.SetActive(false);
    return object;
}

void ItemGloryHall::Inject(engine::Resolver& resolver) {
    prizeQueue = &resolver.Resolve<PrizeQueue>();
    gloryHallRepository = &resolver.Resolve<FileRepository::GloryHallRepository>();
    quorelContext_ = &resolver.Resolve<QuorelContext>();
    journal_ = &resolver.Resolve<StepJournal>();
}

void ItemGloryHall::Start() {
    if (engine::Button* press = button.Get()) {
        // The listener holds a Ref and looks the row up at each press, so a press after the row is
        // gone does nothing.
        press->OnClick().AddListener([self = engine::Ref<ItemGloryHall>(this)] {
            if (ItemGloryHall* row = self.Get())
                row->OnClick();
        });
    }
    // Each row registers whatever its status, since a row that is not selected now may be the
    // selected one later.
    Observer::VexaObserver::Listen(ObserverKey::GLORY_HALL_ON_SELECT_BTN,
                                   EventHandler(*this, &ItemGloryHall::DeselectBtn));

    // The object must have its final name before Start runs, because key and target come from it:
    // "PlayingOffline_50" stands for the key PlayingOffline and the target 50.
    const std::optional<RowName> name = RowName::Parse(GetGameObject().Name());
    if (!name)
        throw std::invalid_argument("ItemGloryHall: the row '" + GetGameObject().Name() +
                                    "' names no title");
    FileRepository::GloryHallRepository& titles = *gloryHallRepository;
    std::optional<FileRepository::GloryHallItemModel> info = titles.Get(name->key, name->target);
    std::optional<std::string> stored = titles.GetStatus(name->key, name->target);
    // A throw here leaves questInfo and status empty, so OnClick and DeselectBtn do nothing on
    // such a row.
    if (!info || !stored)
        throw std::invalid_argument("ItemGloryHall: no title or state for " +
                                    GetGameObject().Name());
    questInfo = std::move(info);
    status = std::move(*stored);
    totalProgress = quorelContext_->Progression().Get(questInfo->Key);

    // A counter of 30 against a target of 50 fills the slider to 0.6 and, while the title is
    // unclaimed, captions the button "30/50".
    const GoalProgress progress{totalProgress, questInfo->Target};
    if (engine::Text* text = description.Get())
        text->SetText(questInfo->Description);
    if (engine::Text* text = prizeValue.Get())
        text->SetText(std::to_string(questInfo->Gift));
    if (engine::Text* text = title.Get())
        text->SetText(questInfo->Title);
    if (engine::Slider* slider = progressSlider.Get())
        slider->SetValueWithoutNotify(progress.Fraction());
    Show(GloryHallRowLook::Of(status, progress));
}

void ItemGloryHall::OnClick() {
    if (!questInfo)
        return;
    // The action is worked out from the current status at each press, so a row that has just been
    // claimed can be selected by the next press without being rebuilt.
    switch (GloryHallRowLook::ClickOf(status, {totalProgress, questInfo->Target})) {
        case GloryHallRowLook::Click::Select:
            Select();
            break;
        case GloryHallRowLook::Click::Claim:
            GetGift();
            break;
        case GloryHallRowLook::Click::Nothing:
            break;
    }
}

// Puts the claimed status, the coins and the title into one step and commits it last. The row's
// own status and look change only after the commit has succeeded.
void ItemGloryHall::GetGift() {
    const FileRepository::GloryHallItemModel info = *questInfo;
    // The claim, its gift and the title hold together or not at all.
    DurableStep step("glory-hall title");
    gloryHallRepository->SetStatus(step, info.Key, info.Target, std::string(Status::COMPLETED));
    PrizeArgs gift{std::string(Types::GOLD),
                   info.Gift,
                   std::string(UserMessages::COIN_PRIZE_FOR_DOING_THIS_QUEST),
                   {}};
    // The amount is 0 here, and the field that holds a message for the gold carries the title's
    // own text.
    PrizeArgs title{std::string(Types::HONOR_NAME), 0, info.Title, {}};
    // The chain stops at the first failure: if the gift is refused, the title is not queued and
    // nothing is committed. The row then keeps its status and caption, so the player can press
    // again.
    if (!prizeQueue->EnqueueOrExecute(std::move(gift), step) ||
        !prizeQueue->EnqueueOrExecute(std::move(title), step) || !journal_->Commit(std::move(step)))
        return;
    status = Status::COMPLETED;
    // The sprite stays until the row is made again.
    Show({std::string(GloryHallRowLook::kToSelect), {}});
    // This matters for a target of 0, where Fraction gives 0 although the goal counts as reached.
    if (engine::Slider* slider = progressSlider.Get())
        slider->SetValueWithoutNotify(1);
}

// Expects questInfo to be set, which OnClick has checked before it calls this.
void ItemGloryHall::Select() {
    // Raised before this row changes, so only the row selected before turns back.
    Observer::VexaObserver::Fire(ObserverKey::GLORY_HALL_ON_SELECT_BTN);
    gloryHallRepository->SetStatus(questInfo->Key, questInfo->Target,
                                   std::string(Status::SELECTED));
    status = Status::SELECTED;
    BtnSelected();
}

void ItemGloryHall::DeselectBtn() {
    // The row being selected hears the event too. Its status is still the claimed one at that
    // point, so it returns here and leaves its own change to Select.
    if (status != Status::SELECTED || !questInfo)
        return;
    gloryHallRepository->SetStatus(questInfo->Key, questInfo->Target,
                                   std::string(Status::COMPLETED));
    status = Status::COMPLETED;
    BtnToSelect();
}

void ItemGloryHall::BtnSelected() {
    // The progress stays at its defaults because Of does not look at it for this status.
    Show(GloryHallRowLook::Of(Status::SELECTED, {}));
}

void ItemGloryHall::BtnToSelect() {
    Show(GloryHallRowLook::Of(Status::COMPLETED, {}));
}

void ItemGloryHall::Show(const GloryHallRowLook& look) {
    // Caption-only looks are counted as well, so an older sprite load cannot overwrite a newer
    // caption. If look 1 is still loading when look 2 sets its caption, the counter is 2; look 1
    // then compares 1 with 2 and drops out.
    const int change = ++lookChanges_;
    if (look.sprite.empty()) {
        if (engine::Text* caption = progressText.Get())
            caption->SetText(look.caption);
        return;
    }
    ShowAfterSprite(look, change).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

// The look is taken by value because the caller's temporary is gone by the time the load
// completes.
engine::Task<> ItemGloryHall::ShowAfterSprite(GloryHallRowLook look, int change) {
    auto load = VexaAddressables::LoadUnique<engine::SpriteAsset>(
        std::string(look.sprite),
        {std::string(AddressableLables::UI), std::string(AddressableLables::Button)});
    const std::shared_ptr<const engine::SpriteAsset> sprite = co_await std::move(load);
    if (change != lookChanges_)
        co_return;
    // Sprite and caption are both set after the load, so the picture and its text change together.
    if (engine::Image* face = btn.Get())
        face->SetSprite(engine::Sprite::Load(sprite->file.string()));
    if (engine::Text* caption = progressText.Get())
        caption->SetText(look.caption);
}

}  // namespace game
