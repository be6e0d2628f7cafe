/*
 * Builds the three prize windows and moves the prize queue on as they close. The take button uses
 * the popup's own Close, so it advances the queue just as other callers of Close do. The gold and
 * title popups wait for the base close before moving on; the gem popup moves on within Close
 * itself, and only if the current prize is of its kind.
 */
#include "game/economy/PrizePopups.h"

#include <utility>

#include "engine/di/Resolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ESfxKey.h"
#include "game/core/UserMessages.h"
#include "game/economy/PrizeQueue.h"
#include "game/economy/PrizeTemplate.h"
#include "game/front_end/FrontEndObjects.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/VexaSfx.h"

namespace game {
namespace {

constexpr engine::Vec2 kHull{900, 900};
constexpr engine::Vec2 kIcon{260, 260};
constexpr engine::Vec2 kButton{360, 128};
constexpr std::string_view kTitle = "جایزه";
constexpr std::string_view kTake = "گرفتم";

// A prize window: title, picture, the text, and a button that closes it like
// the close button does.
template <class P>
P& BuildPrize(engine::GameObject& parent, const char* name, std::string_view iconKey) {
    P& popup = PopupKit::MakePopup<P>(parent, name);
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, true, std::string(kTitle));
    PopupKit::AddImage(hull, "Icon", iconKey, {0, 180}, kIcon).SetPreserveAspect(true);
    popup.UiMsg = &PopupKit::AddText(hull, "Message", "", {0, -90}, {kHull.x - 160, 240});
    // The button's centre is at -450 + 140 = -310, so its lower edge at -374 stays 76 above the
    // hull's bottom.
    engine::Button& take = PopupKit::AddTextButton(hull, "Take", "SquareGreen", std::string(kTake),
                                                   {0, -kHull.y / 2 + 140}, kButton);
    take.OnClick().AddListener([self = engine::Ref<P>(&popup)] {
        if (self)
            self->Close(true).Forget();
    });
    return popup;
}

// No space is put between number and unit, so one that should show must be part of the unit. An
// empty msg still leaves the line break.
std::string AmountText(int value, std::string_view unit, const std::string& msg) {
    return std::to_string(value) + std::string(unit) + "\n" + msg;
}

}  // namespace

void PrizePopup::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    // Lazy, so the queue is looked up when Queue is called and need not exist while the popup is
    // being injected.
    queue_ = resolver.ResolveLazy<PrizeQueue>();
}

PrizeQueue& PrizePopup::Queue() const {
    return queue_.Get();
}

PopupGoldPrize& PopupGoldPrize::Build(engine::GameObject& parent) {
    return BuildPrize<PopupGoldPrize>(parent, "PopupGoldPrize", "Coin");
}

void PopupGoldPrize::Open(const std::string& msg, int value) {
    Open();
    if (UiMsg)
        UiMsg->SetText(AmountText(value, kUnit, msg));
}

engine::Task<> PopupGoldPrize::Close(bool animated) {
    // Bound to this popup because CloseImp uses it again after waiting.
    return CloseImp(animated).BindTo(engine::Ref<engine::Object>(this));
}

engine::Task<> PopupGoldPrize::CloseImp(bool animated) {
    // Two gold prizes in a row share this one popup, so the queue moves on only when closing is
    // complete.
    co_await BasePopup::Close(animated);
    Queue().DoNextIfExist();
}

PopupKeyPrize& PopupKeyPrize::Build(engine::GameObject& parent) {
    return BuildPrize<PopupKeyPrize>(parent, "PopupKeyPrize", "Gem");
}

void PopupKeyPrize::Open(const std::string& msg, int value) {
    Open();
    if (UiMsg)
        UiMsg->SetText(AmountText(value, kUnit, msg));
}

engine::Task<> PopupKeyPrize::Close(bool animated) {
    // The base close is called first, but its task goes back to the caller unawaited:
    // DoNextIfExist runs before Close returns.
    engine::Task<> closing = BasePopup::Close(animated);
    PrizeQueue& queue = Queue();
    const PrizeTemplate* current = queue.Current();
    // There may be no current prize. The kind check keeps this popup from moving past another's
    // prize: with a Gold prize current, closing the gem window leaves the queue where it is.
    if (current != nullptr && current->Type() == Types::KEY)
        queue.DoNextIfExist();
    return closing;
}

void PopupHonorNamePrize::Inject(engine::Resolver& resolver) {
    // The base part sets up the queue that CloseImp needs later.
    PrizePopup::Inject(resolver);
    vexaSfx_ = &resolver.Resolve<VexaSfx>();
}

PopupHonorNamePrize& PopupHonorNamePrize::Build(engine::GameObject& parent) {
    return BuildPrize<PopupHonorNamePrize>(parent, "PopupHonorNamePrize", "CupGold");
}

void PopupHonorNamePrize::Open(const std::string& honorName) {
    if (UiMsg) {
        // The title follows the prefix directly on the first line; the glory-hall message takes
        // the next.
        UiMsg->SetText(std::string(kPrefix) + honorName + "\n" +
                       std::string(UserMessages::HONORNAME_PRIZE_FOR_GLORY_HALL));
    }
    if (vexaSfx_)
        vexaSfx_->Play(ESfxKey::LevelUp);
    Open();
}

engine::Task<> PopupHonorNamePrize::Close(bool animated) {
    return CloseImp(animated).BindTo(engine::Ref<engine::Object>(this));
}

engine::Task<> PopupHonorNamePrize::CloseImp(bool animated) {
    co_await BasePopup::Close(animated);
    Queue().DoNextIfExist();
}

// The prize kinds take these popups by reference in their constructors, so the popups have to be
// built before them.
void BuildPrizePopups(engine::GameObject& root) {
    engine::GameObject& popups = PopupCanvas(root);
    PopupGoldPrize::Build(popups);
    PopupKeyPrize::Build(popups);
    PopupHonorNamePrize::Build(popups);
}

}  // namespace game
