/*
 * Shows the arena box's fill and lets the player claim its prize. The small widgets share one
 * pattern: Start calls Follow, which refreshes at once and then on each update event, and Refresh
 * reads the fill from PluvoBox. PopupPluvoBox assembles them in code, and its claim button hands
 * the press to PluvoBoxPrizeManager. The popup and the arena list replace each other: opening the
 * box closes the list, and closing the box opens the list again.
 */
#include "game/meta/PluvoBoxWidgets.h"

#include <algorithm>
#include <string>

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Defaults.h"
#include "game/core/EventHandler.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/Prizes.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/PluvoBox.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kHullSize{880, 1100};
constexpr Vec2 kIconCentre{0, 230};
constexpr Vec2 kIconSize{340, 340};
constexpr Vec2 kBarCentre{0, -10};
constexpr Vec2 kBarSize{560, 44};
constexpr Vec2 kCountCentre{0, -80};
// Shared by the description and the claim button, which can overlap because
// PluvoBoxPrizeBtnActiveStatus shows one and hides the other.
constexpr Vec2 kLowerCentre{0, -300};
constexpr Vec2 kDescriptionSize{740, 220};
constexpr Vec2 kButtonSize{420, 140};

// Refreshes before listening because the event reports changes only; without that first call a
// widget would keep its built state until the next box is taken.
template <class Widget>
void Follow(Widget& widget) {
    widget.Refresh();
    Observer::VexaObserver::Listen(ObserverKey::PLUVO_BOX_UPDATE_UI,
                                   EventHandler(widget, &Widget::Refresh));
}

}  // namespace

void PluvoBoxPrizeBtnActiveStatus::Start() {
    Follow(*this);
}

// One reading of the fill drives both objects, so they can't disagree. Either reference may be
// empty and is then skipped.
void PluvoBoxPrizeBtnActiveStatus::Refresh() {
    const bool full = PluvoBox::IsEnoughForPrize();
    if (pluvoBoxPrizeButton)
        pluvoBoxPrizeButton->SetActive(full);
    if (description)
        description->SetActive(!full);
}

void UiSyncPluvoBoxSlider::Start() {
    Follow(*this);
}

void UiSyncPluvoBoxSlider::Refresh() {
    if (!textField)
        return;
    constexpr int max = Defaults::ONLINE_BOX_MAX;
    // The division is done in floats, as whole numbers would give 0 until the box is full. A fill
    // of 37 out of 100 gives 0.37, and a carried-over 137 gives 1.37, which is clamped to 1.
    const float fill =
        max == 0 ? 0.0f : static_cast<float>(PluvoBox::Val()) / static_cast<float>(max);
    textField->SetValue(std::clamp(fill, 0.0f, 1.0f));
}

void UiSyncPluvoBoxText::Start() {
    Follow(*this);
}

// The count isn't capped as the bar is: with 137 games waiting the text reads "100 / 137" beside a
// full bar.
void UiSyncPluvoBoxText::Refresh() {
    if (textField) {
        textField->SetText(std::to_string(Defaults::ONLINE_BOX_MAX) + " / " +
                           std::to_string(PluvoBox::Val()));
    }
}

std::string PopupPluvoBox::Description() {
    return "هر بازی آنلاین جعبه را پرتر می‌کند. با هر " +
           std::to_string(Defaults::ONLINE_BOX_MAX) + " بازی، " +
           std::to_string(Prizes::IN_PLUVO_BOX_PRIZE) + " پیوژ هدیه بگیرید.";
}

engine::Task<> PopupPluvoBox::Close(bool animated) {
    // Opened before the wait, so the list is there as this one goes.
    if (BasePopup* list = popupArena.Get())
        list->Open();
    co_await BasePopup::Close(animated);
}

// Makes a track with a fill image of the same size inside it, so a full bar covers the track, then
// a separate count. Both start without a value and get it from their sync components.
void PopupPluvoBox::AddFill(engine::GameObject& parent, Vec2 barCentre, Vec2 barSize,
                            Vec2 countCentre) {
    engine::Image& track = PopupKit::AddImage(parent, "Fill", "SliderBack", barCentre, barSize);
    engine::Image& fill =
        PopupKit::AddImage(track.GetGameObject(), "Fill", "SliderFillGold", {}, barSize);
    track.SetRaycastTarget(true);  // a slider takes presses, even one that ignores them
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    slider.SetFill(&fill.GetGameObject());
    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    // The bar only displays the fill, so the player can't drag it.
    slider.SetInteractable(false);
    track.GetGameObject().AddComponent<UiSyncPluvoBoxSlider>().textField = &slider;

    engine::Text& count = PopupKit::AddText(parent, "Count", "", countCentre, {300, 60}, 40);
    count.SetWrap(false);
    count.GetGameObject().AddComponent<UiSyncPluvoBoxText>().textField = &count;
}

// Builds the frame, icon, bar and count, then the two objects that take turns in the lower part.
// The popupArena reference is not set here; until it is, closing the popup opens no list.
PopupPluvoBox& PopupPluvoBox::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupPluvoBox>(parent, "PopupPluvoBox");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, true, kTitle);
    PopupKit::AddImage(hull, "Icon", "PluvoBox", kIconCentre, kIconSize).SetPreserveAspect(true);
    AddFill(hull, kBarCentre, kBarSize, kCountCentre);

    engine::Text& description =
        PopupKit::AddText(hull, "Description", Description(), kLowerCentre, kDescriptionSize);
    engine::Button& claim = PopupKit::AddTextButton(hull, "GetPrize", "SquareGreen", kGetPrize,
                                                    kLowerCentre, kButtonSize);
    claim.GetGameObject().AddComponent<BtnPluvoBoxGetPrize>();
    // Hidden until the status component's first Refresh finds a full box.
    claim.GetGameObject().SetActive(false);
    // Sits on the hull rather than on the button, so hiding the button doesn't switch off the
    // component that has to show it again.
    auto& status = hull.AddComponent<PluvoBoxPrizeBtnActiveStatus>();
    // Both references must be set before the component's Start. Its first Refresh would skip empty
    // ones and leave the button hidden, even with a full box, until the next event.
    status.pluvoBoxPrizeButton = &claim.GetGameObject();
    status.description = &description.GetGameObject();
    return popup;
}

void BtnPluvoBoxGetPrize::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    pluvoBoxPrizeManager =
        engine::Ref<PluvoBoxPrizeManager>(resolver.Resolve<PluvoBoxPrizeManager>());
}

// Calls Check rather than Get, so the fill is tested again at the press. A second press after the
// box was taken pays nothing unless another full box has carried over.
void BtnPluvoBoxGetPrize::ClickAction() {
    if (PluvoBoxPrizeManager* manager = pluvoBoxPrizeManager.Get())
        manager->Check();
}

// The list's closing isn't awaited, so the box opens without waiting for it to finish. Each
// reference is tested on its own, and the box opens even when there is no list to close.
void BtnOpenPluvoBoxPopup::ClickAction() {
    if (BasePopup* list = popupArena.Get())
        list->Close(true).Forget();
    if (PopupPluvoBox* box = popupPluvoBox.Get())
        box->Open();
}

}  // namespace game
