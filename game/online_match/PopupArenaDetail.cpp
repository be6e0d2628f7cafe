/*
 * Builds the arena-detail popup in code and governs how it closes. Build lays out the opponent,
 * the status texts and two buttons that share one place, lets BuildRun add the rows of the run,
 * then gives handles to the search manager and the status checker. Close can be refused; otherwise
 * it opens the arena list, leaves the match and only then waits for the base class to close.
 * CloseWithoutOpeningArenaPopup goes around all of that, while OnDisable cancels the search.
 */
#include "game/online_match/PopupArenaDetail.h"

#include <string>
#include <string_view>

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ESfxKey.h"
#include "game/core/Palette.h"
#include "game/core/server/LeaveMatchAndCloseSocket.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/VexaSfx.h"
#include "game/meta/ArenaDetailWidgets.h"
#include "game/online_match/ArenaRunClaim.h"
#include "game/online_match/FindingOpponentManager.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kHullSize{900, 1380};
// The run, from the top of the window.
constexpr Vec2 kTitleCentre{0, 495};
constexpr Vec2 kTitleSize{760, 140};
constexpr float kTitleFontSize = 50;
constexpr float kRowFontSize = 38;
constexpr Vec2 kRowTextSize{360, 56};
constexpr Vec2 kBarSize{360, 36};
// Also the bars' offset, negated. With widths of 360, the texts span 20 to 380 and the bars -380
// to -20, which leaves a gap of 40 between the columns.
constexpr float kRowsRight = 200;  // texts on the right, bars on the left, as the rows read
// The four rows step down by 70. A text is 56 high, so 14 stays free between rows; a larger font
// or box needs a larger step.
constexpr float kWinRow = 375;
constexpr float kLoseRow = 305;
constexpr float kRoundRow = 235;
constexpr float kPrizeRow = 165;
// The opponent, then the search.
constexpr Vec2 kOpponentCentre{0, -50};
constexpr Vec2 kOpponentSize{320, 320};
constexpr float kQuestionMarkSize = 180;
// The box is 90 high and reaches up to -215, just under the opponent's lower edge at -50 - 160 =
// -210. Moving one means moving the other.
constexpr Vec2 kNicknameCentre{0, -260};
constexpr Vec2 kNicknameSize{700, 90};
constexpr Vec2 kStatusCentre{0, -350};
constexpr Vec2 kStatusSize{760, 100};
// Measured from the hull's lower edge: -1380 / 2 + 130 = -560. At 140 high the button spans -630
// to -490, clear of the status text, which ends at -400.
constexpr Vec2 kFindCentre{0, -kHullSize.y / 2 + 130};
constexpr Vec2 kFindSize{460, 140};

engine::Text& AddRowText(engine::GameObject& hull, std::string name, float x, float y) {
    engine::Text& text =
        PopupKit::AddText(hull, std::move(name), "", {x, y}, kRowTextSize, kRowFontSize);
    text.SetWrap(false);
    return text;
}

// The track carries both the back image and the slider, and the fill is a child of the same size,
// so a full bar covers the track exactly.
engine::Slider& AddBar(engine::GameObject& hull, std::string name, float y,
                       std::string_view fillSprite) {
    engine::GameObject& track =
        PopupKit::AddRect(hull, std::move(name), {-kRowsRight, y}, kBarSize);
    track.AddComponent<engine::Image>().SetSprite(
        PopupKit::LoadSprite(hull.GetRuntime(), "SliderBack"));
    engine::Image& fill = PopupKit::AddImage(track, "Fill", fillSprite, {}, kBarSize);
    auto& slider = track.AddComponent<engine::Slider>();
    slider.SetFill(&fill.GetGameObject());
    // Fills from the right edge, in line with the right-to-left rows. The bar only displays a
    // value, so it takes no input.
    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    slider.SetInteractable(false);
    return slider;
}

// The chosen arena's run: its name, wins and losses with their bars, its
// length and its prizes.
void BuildRun(engine::GameObject& hull) {
    auto& loader = hull.AddComponent<UiArenaDetailLoader>();
    engine::Text& title =
        PopupKit::AddText(hull, "ArenaTitle", "", kTitleCentre, kTitleSize, kTitleFontSize);
    loader.title = engine::Ref<engine::Text>(title);
    loader.win = engine::Ref<engine::Text>(AddRowText(hull, "Wins", kRowsRight, kWinRow));
    // The bar of the wins goes into the field called roundSlider; the rounds row further down has
    // no bar.
    loader.roundSlider =
        engine::Ref<engine::Slider>(AddBar(hull, "WinBar", kWinRow, "SliderFillGold"));
    loader.loseText = engine::Ref<engine::Text>(AddRowText(hull, "Losses", kRowsRight, kLoseRow));
    loader.loseSlider =
        engine::Ref<engine::Slider>(AddBar(hull, "LoseBar", kLoseRow, "SliderFill"));
    loader.round = engine::Ref<engine::Text>(AddRowText(hull, "Rounds", kRowsRight, kRoundRow));
    // This row and the next have no bar, so the left column holds a prize text instead.
    loader.golderPrize =
        engine::Ref<engine::Text>(AddRowText(hull, "RoyalPrize", -kRowsRight, kRoundRow));
    loader.checkpoint =
        engine::Ref<engine::Text>(AddRowText(hull, "Checkpoint", kRowsRight, kPrizeRow));
    loader.checkpointPrize =
        engine::Ref<engine::Text>(AddRowText(hull, "CheckpointPrize", -kRowsRight, kPrizeRow));
}

}  // namespace

void PopupArenaDetail::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    vexaSfx = &resolver.Resolve<VexaSfx>();
    leaveMatchAndCloseSocket = &resolver.Resolve<LeaveMatchAndCloseSocket>();
}

// The argument is ignored: the base class is passed true whatever the caller asked for.
engine::Task<> PopupArenaDetail::Close(bool) {
    // A refusal plays the error sound and still completes the task, with the popup, the list and
    // the connection untouched. A caller that awaits the close cannot tell it from a real one.
    if (forbidClosing) {
        vexaSfx->Play(ESfxKey::Error);
        co_return;
    }
    // Opened before the wait, so the list is there as this one goes.
    if (BasePopup* list = popupArena.Get())
        list->Open();
    // Not awaited, so the popup's closing does not depend on how long leaving takes.
    leaveMatchAndCloseSocket->Invoke().Forget();
    co_await BasePopup::Close(true);
}

// Naming BasePopup skips the override above: the list stays as it is, the match is not left, and
// the popup goes even after ForbidClosing.
void PopupArenaDetail::CloseWithoutOpeningArenaPopup() {
    BasePopup::Close(true).Forget();
}

void PopupArenaDetail::OnDisable() {
    // The handle is empty until Build sets it near its end, so a disable before that has no search
    // to cancel.
    if (FindingOpponentManager* manager = findingOpponentManager.Get())
        manager->CancelFindingMatchCts();
}

PopupArenaDetail& PopupArenaDetail::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupArenaDetail>(parent, "PopupArenaDetail");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, true, "نبرد آنلاین");

    engine::GameObject& opponent =
        PopupKit::AddRect(hull, "Opponent", kOpponentCentre, kOpponentSize);
    auto& disc = opponent.AddComponent<engine::Image>();
    disc.SetColor(Palette::WithAlpha(Palette::kAcorn, 0.25f));
    // A radius of half the side, 0.5 * 320 = 160, turns the square into a circle. It holds only
    // while kOpponentSize stays square.
    disc.SetCornerRadius(0.5f * kOpponentSize.y);
    disc.SetRaycastTarget(false);
    engine::Text& question =
        PopupKit::AddText(opponent, "QuestionMark", "؟", {0, 10}, kOpponentSize, kQuestionMarkSize);
    question.SetColor(Palette::kAcorn);
    // The opponent's face arrives with the opponent.
    auto& avatar =
        PopupKit::AddRect(opponent, "Avatar", {}, kOpponentSize).AddComponent<engine::Image>();
    avatar.SetRaycastTarget(false);
    avatar.SetPreserveAspect(true);
    avatar.GetGameObject().SetActive(false);
    engine::Text& nickname =
        PopupKit::AddText(hull, "Nickname", "", kNicknameCentre, kNicknameSize, 54);
    nickname.SetWrap(false);

    // This text and the countdown share one place, so both start hidden and should not be shown
    // together.
    engine::Text& searching = PopupKit::AddText(hull, "Searching", "در حال پیدا کردن رقیب...",
                                                kStatusCentre, kStatusSize);
    searching.GetGameObject().SetActive(false);
    engine::Text& countdown =
        PopupKit::AddText(hull, "Countdown", "", kStatusCentre, kStatusSize, 56);
    countdown.SetColor(Palette::kBerry);
    countdown.GetGameObject().SetActive(false);

    engine::Button& find = PopupKit::AddTextButton(hull, "Find", "SquareGreen", "پیدا کردن رقیب",
                                                   kFindCentre, kFindSize);
    // The claim takes the search's place once the run is over.
    engine::Button& claim =
        PopupKit::AddTextButton(hull, "GetPrize", "SquareYellow", "", kFindCentre, kFindSize);
    claim.GetGameObject().SetActive(false);
    // Only the detail is linked here. The button's link to the arena list is set later by
    // OnlineMatchMenu, since Build does not know the list.
    claim.GetGameObject().AddComponent<BtnArenaReset>().popupArenaDetail =
        engine::Ref<PopupArenaDetail>(popup);
    BuildRun(hull);

    auto& manager = hull.AddComponent<FindingOpponentManager>();
    manager.findingOpponentButton = engine::Ref<engine::GameObject>(find.GetGameObject());
    manager.loadingBar = engine::Ref<engine::GameObject>(searching.GetGameObject());
    manager.countdownToStartGameGo = engine::Ref<engine::GameObject>(countdown.GetGameObject());
    manager.countdownToStartGame = engine::Ref<engine::Text>(countdown);
    manager.OpponentAvatar = engine::Ref<engine::Image>(avatar);
    manager.OpponentNickname = engine::Ref<engine::Text>(nickname);
    manager.questionMark = engine::Ref<engine::GameObject>(question.GetGameObject());
    // The manager and the popup refer to each other: this link leads to the popup, and the one
    // below lets OnDisable reach the search.
    manager.popupArenaDetail = engine::Ref<PopupArenaDetail>(popup);
    popup.findingOpponentManager = engine::Ref<FindingOpponentManager>(manager);
    // After the search, so that on each opening the run decides which button shows.
    auto& status = hull.AddComponent<StatusChecker>();
    status.Btn_FindMatch = engine::Ref<engine::GameObject>(find.GetGameObject());
    status.Btn_GetPrize = engine::Ref<engine::GameObject>(claim.GetGameObject());
    // The caption is created empty and looked up inside the button, because AddTextButton returns
    // the button and not its text.
    status.GetPrizeText =
        engine::Ref<engine::Text>(claim.GetGameObject().GetComponentInChildren<engine::Text>(true));
    return popup;
}

}  // namespace game
