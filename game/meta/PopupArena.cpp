/*
 * Lays out the arena list and keeps its rows in step with the player's runs. Build fills the frame
 * with one Item per arena and a row for the box, and links the components as it goes. An enabled
 * row copies its arena and progress from ArenaRepository, and a tap on its button acts on those
 * copies. Injection has to come before enabling, since Refresh uses the repository without a null
 * check. The menu button opens the list only while the network is reachable.
 */
#include "game/meta/PopupArena.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Reachability.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/IMessagePopup.h"
#include "game/core/ImgAssetName.h"
#include "game/core/UserMessages.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/ArenaActions.h"
#include "game/meta/PluvoBoxWidgets.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kHullSize{960, 1560};
constexpr Vec2 kRowSize{860, 300};
// Rows are 300 high and 330 apart, which leaves 30 between them: the centres fall at 470, 140 and
// -190. The third row ends at -340 and the box row starts at -440.
constexpr float kFirstRowY = 470;
constexpr float kRowStep = 330;
// Right to left in a row: the arena's name and prize, then its fee or run, and the entry.
constexpr Vec2 kNameCentre{170, 60};
constexpr Vec2 kNameSize{460, 90};
constexpr Vec2 kPrizeCentre{170, -40};
constexpr Vec2 kPrizeSize{460, 70};
constexpr float kSideX = -240;
constexpr Vec2 kFeeCentre{kSideX, 75};
constexpr Vec2 kGemSize{70, 70};
constexpr Vec2 kFeeTextSize{140, 70};
constexpr Vec2 kEnterCentre{kSideX, -45};
constexpr Vec2 kEnterSize{320, 120};
// The box, under the arenas.
constexpr Vec2 kBoxRowCentre{0, -560};
constexpr Vec2 kBoxRowSize{860, 240};
constexpr Vec2 kBoxIconCentre{320, 0};
constexpr Vec2 kBoxIconSize{170, 170};
constexpr Vec2 kBoxTitleCentre{60, 55};
constexpr Vec2 kBoxBarCentre{60, -20};
constexpr Vec2 kBoxBarSize{300, 34};
constexpr Vec2 kBoxCountCentre{60, -70};
constexpr Vec2 kBoxOpenCentre{-270, 0};
constexpr Vec2 kBoxOpenSize{240, 120};

// The index counts from 1, so the first row sits at kFirstRowY itself; Refresh looks the arena up
// by the same number. The refs are set after the component is added, which relies on the list
// being built inactive, because enabling a row reads them.
void BuildItem(engine::GameObject& hull, int index) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(index - 1);
    engine::Image& row =
        PopupKit::AddImage(hull, "Arena" + std::to_string(index), "ListRow", {0, y}, kRowSize);
    engine::GameObject& object = row.GetGameObject();
    auto& item = object.AddComponent<Item>();
    item.index = index;

    engine::Text& name = PopupKit::AddText(object, "Name", "", kNameCentre, kNameSize, 52);
    name.SetWrap(false);
    item.arenaName = &name;
    engine::Text& prize = PopupKit::AddText(object, "Prize", "", kPrizeCentre, kPrizeSize, 40);
    prize.SetWrap(false);
    item.prizeValue = &prize;

    // The fee: a gem and its count, side by side.
    engine::GameObject& fee = PopupKit::AddRect(object, "Entrance", kFeeCentre,
                                                {kGemSize.x + kFeeTextSize.x, kGemSize.y});
    // Each part is shifted by half the other's width, which keeps the pair centred: in a rect 210
    // wide the text spans -105 to 35 and the gem 35 to 105.
    PopupKit::AddImage(fee, "Gem", "Gem", {kFeeTextSize.x / 2, 0}, kGemSize);
    engine::Text& price = PopupKit::AddText(fee, "Fee", "", {-kGemSize.x / 2, 0}, kFeeTextSize, 48);
    price.SetWrap(false);
    item.entranceFee = &price;
    item.entranceStuff = &fee;
    // The run's count takes the same place as the fee, so only one of the two may be active. It
    // starts hidden, and Refresh switches them as a pair.
    engine::Text& rounds =
        PopupKit::AddText(object, "Rounds", "", kFeeCentre, {kEnterSize.x, kFeeTextSize.y}, 48);
    rounds.SetWrap(false);
    rounds.GetGameObject().SetActive(false);
    item.roundQuantity = &rounds;

    engine::Button& enter = PopupKit::AddTextButton(object, "Enter", "SquareGreen",
                                                    Item::kBuyAndEnter, kEnterCentre, kEnterSize);
    item.entranceBtnText = enter.GetGameObject().GetComponentInChildren<engine::Text>(true);
    enter.GetGameObject().AddComponent<BtnEnterArena>().item = &item;
}

// The box's fill at a glance, and the way to its popup.
void BuildBoxRow(engine::GameObject& hull, PopupArena& list, PopupPluvoBox& box) {
    engine::Image& row =
        PopupKit::AddImage(hull, "PluvoBox", "ListRow", kBoxRowCentre, kBoxRowSize);
    engine::GameObject& object = row.GetGameObject();
    PopupKit::AddImage(object, "Icon", "PluvoBox", kBoxIconCentre, kBoxIconSize);
    PopupKit::AddText(object, "Title", PopupPluvoBox::kTitle, kBoxTitleCentre, {360, 70}, 46)
        .SetWrap(false);
    PopupPluvoBox::AddFill(object, kBoxBarCentre, kBoxBarSize, kBoxCountCentre);
    engine::Button& open = PopupKit::AddTextButton(object, "Open", "SquareYellow", "باز کردن",
                                                   kBoxOpenCentre, kBoxOpenSize);
    auto& button = open.GetGameObject().AddComponent<BtnOpenPluvoBoxPopup>();
    button.popupArena = &list;
    button.popupPluvoBox = &box;
}

}  // namespace

void PopupArena::ForceClose() {
    Close(false).Forget();
}

PopupArena& PopupArena::Build(engine::GameObject& parent, PopupPluvoBox& popupPluvoBox) {
    auto& popup = PopupKit::MakePopup<PopupArena>(parent, "PopupArena");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, true, kTitle);
    for (int index = 1; index <= ArenaRepository::kArenaCount; ++index)
        BuildItem(hull, index);
    BuildBoxRow(hull, popup, popupPluvoBox);
    // The box's popup gets its way back to the list here; the row's button already holds both
    // popups.
    popupPluvoBox.popupArena = &popup;
    return popup;
}

void Item::Inject(engine::Resolver& resolver) {
    arenaRepository = &resolver.Resolve<ArenaRepository>();
}

// Overwrites both copies even when the repository has nothing. The row may then still show older
// texts, but ClickAction stops at an empty optional, so it can be neither entered nor bought.
void Item::Refresh() {
    arena = arenaRepository->Get(index);
    Progression = arenaRepository->GetProgression(index);
    // Without content the row keeps what it was made with.
    if (!arena || !Progression)
        return;
    if (arenaName)
        arenaName->SetText(arena->Title);
    if (prizeValue)
        prizeValue->SetText("جایزه: " + std::to_string(arena->RoyalPrize) + " پیوژ");
    const bool active = Progression->IsActive;
    if (entranceStuff)
        entranceStuff->SetActive(!active);
    if (roundQuantity) {
        roundQuantity->GetGameObject().SetActive(active);
        if (active) {
            roundQuantity->SetText(std::to_string(arena->TotalRound) + " \\ " +
                                   std::to_string(Progression->WinRate + Progression->LoseRate));
        }
    }
    if (entranceFee && !active)
        entranceFee->SetText(std::to_string(arena->Price));
    if (entranceBtnText)
        entranceBtnText->SetText(active ? kEnter : kBuyAndEnter);
}

void BtnEnterArena::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    actions = &resolver.Resolve<Actions>();
}

void BtnEnterArena::ClickAction() {
    Item* row = item.Get();
    if (row == nullptr || !row->arena || !row->Progression)
        return;
    // Progress decides the call, as it decided the caption. Buy gets the price copied at the last
    // Refresh, the same figure the row shows as its fee.
    if (row->Progression->IsActive)
        actions->Open(row->arena->Index);
    else
        actions->Buy(row->arena->Index, row->arena->Price);
}

void BtnOpenPopupArena::Inject(engine::Resolver& resolver) {
    WorldBtnBase::Inject(resolver);
    popupMessage = &resolver.Resolve<IMessagePopup>();
    reachability = &resolver.Resolve<engine::Reachability>();
}

void BtnOpenPopupArena::Act() {
    // Asked again on each tap, so a connection that has come back is noticed at the next try.
    // Offline, the message replaces the popup.
    if (!reachability->IsReachable()) {
        popupMessage->ShowMessage(UserMessages::DISCONNECTED_FROM_INTERNET,
                                  ImgAssetName::Disconnect);
        return;
    }
    if (PopupArena* popup = popupArena.Get())
        popup->Open();
}

}  // namespace game
