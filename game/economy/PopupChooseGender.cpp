/*
 * Builds a popup with two avatar cards and turns a tap on either into the player's avatar. Build
 * lays out the cards and stores their buttons in the popup, Inject supplies the repository, and
 * Start attaches the click handlers, which both end in Choose.
 */
#include "game/economy/PopupChooseGender.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AddressableLables.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/Palette.h"
#include "game/economy/AvatarRepository.h"
#include "game/front_end/PopupKit.h"

namespace game {
namespace {

constexpr engine::Vec2 kHull{940, 960};
constexpr engine::Vec2 kChoiceSize{380, 700};
// Card centres lie 410 apart and cards are 380 wide, which leaves a gap of 30 between them and 75
// to either side of the 940-wide hull.
constexpr float kChoiceX = 205;
constexpr float kChoiceY = -30;
constexpr engine::Vec2 kBodySize{300, 520};
constexpr engine::Vec2 kLabelSize{300, 110};
constexpr float kLabelFontSize = 56;
constexpr engine::Color kCardColour = engine::Color::Hex(0xFDEABE);
constexpr float kCardCorner = 40;

// One choice: the avatar's full body on a card, its label below, the whole card a button.
engine::Button& AddChoice(engine::GameObject& hull, std::string name, std::string_view sku,
                          std::string label, float x) {
    engine::GameObject& object =
        PopupKit::AddRect(hull, std::move(name), {x, kChoiceY}, kChoiceSize);
    auto& card = object.AddComponent<engine::Image>();
    card.SetColor(kCardColour);
    card.SetCornerRadius(kCardCorner);
    // The avatar's sku serves as the image key. Preserving the aspect keeps a picture of other
    // proportions from being stretched to 300 by 520.
    PopupKit::AddImage(
        object, "Avatar", sku, {0, 70}, kBodySize,
        {std::string(AddressableLables::AVATAR), std::string(AddressableLables::FULL_BODY)})
        .SetPreserveAspect(true);
    // The plate's centre is at -350 + 90 = -260, so it spans -315 to -205: inside the card, and 15
    // below the body picture, which ends at 70 - 260 = -190.
    engine::Image& plate = PopupKit::AddImage(
        object, "Plate", "SquareBlue", {0, -kChoiceSize.y / 2 + 90}, kLabelSize,
        {std::string(AddressableLables::UI), std::string(AddressableLables::Button)});
    engine::Text& text = PopupKit::AddText(plate.GetGameObject(), "Label", std::move(label), {0, 6},
                                           kLabelSize, kLabelFontSize);
    text.SetColor(Palette::kCream);
    text.SetOutline(4, Palette::kInk);
    return object.AddComponent<engine::Button>();
}

}  // namespace

PopupChooseGender& PopupChooseGender::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupChooseGender>(parent, "PopupChooseGender");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, true, kTitle);
    // Right to left: the first choice on the right.
    popup.maleButton = &AddChoice(hull, "Male", AvatarRepository::kFreeMale, kMale, kChoiceX);
    popup.femaleButton =
        &AddChoice(hull, "Female", AvatarRepository::kFreeFemale, kFemale, -kChoiceX);
    return popup;
}

void PopupChooseGender::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    // Choose uses this pointer unchecked, so injection must precede the first tap.
    avatarRepository = &resolver.Resolve<AvatarRepository>();
}

void PopupChooseGender::Start() {
    BasePopup::Start();
    // The listeners test this reference before using it, so a click that arrives once the popup is
    // gone does nothing.
    const engine::Ref<PopupChooseGender> self(this);
    if (maleButton) {
        maleButton->OnClick().AddListener([self] {
            if (self)
                self->OnMaleButtonClicked();
        });
    }
    if (femaleButton) {
        femaleButton->OnClick().AddListener([self] {
            if (self)
                self->OnFemaleButtonClicked();
        });
    }
}

void PopupChooseGender::OnMaleButtonClicked() {
    Choose(AvatarRepository::kFreeMale);
}

void PopupChooseGender::OnFemaleButtonClicked() {
    Choose(AvatarRepository::kFreeFemale);
}

void PopupChooseGender::Choose(std::string_view sku) {
    avatarRepository->SetOwnedAvatar(std::string(sku));
    // Fired after the repository has the new avatar, so an observer that reads it back finds the
    // new choice.
    Observer::VexaObserver::Fire(ObserverKey::OnUpdateAvatar);
    Close(true).Forget();
}

}  // namespace game
