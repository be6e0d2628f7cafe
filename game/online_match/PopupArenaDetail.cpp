#include "game/online_match/PopupArenaDetail.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ESfxKey.h"
#include "game/core/Palette.h"
#include "game/core/server/LeaveMatchAndCloseSocket.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/VexaSfx.h"
#include "game/online_match/FindingOpponentManager.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kHullSize{900, 1100};
constexpr Vec2 kOpponentCentre{0, 150};
constexpr Vec2 kOpponentSize{420, 420};
constexpr float kQuestionMarkSize = 220;
constexpr Vec2 kNicknameCentre{0, -110};
constexpr Vec2 kNicknameSize{700, 90};
constexpr Vec2 kStatusCentre{0, -250};
constexpr Vec2 kStatusSize{760, 100};
constexpr Vec2 kFindCentre{0, -kHullSize.y / 2 + 130};
constexpr Vec2 kFindSize{460, 140};

}  // namespace

void PopupArenaDetail::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    vexaSfx = &resolver.Resolve<VexaSfx>();
    leaveMatchAndCloseSocket = &resolver.Resolve<LeaveMatchAndCloseSocket>();
}

engine::Task<> PopupArenaDetail::Close(bool) {
    if (forbidClosing) {
        vexaSfx->Play(ESfxKey::Error);
        co_return;
    }
    // Opened before the wait, so the list is there as this one goes.
    if (BasePopup* list = popupArena.Get())
        list->Open();
    leaveMatchAndCloseSocket->Invoke().Forget();
    co_await BasePopup::Close(true);
}

void PopupArenaDetail::CloseWithoutOpeningArenaPopup() {
    BasePopup::Close(true).Forget();
}

void PopupArenaDetail::OnDisable() {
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
    disc.SetCornerRadius(0.5f * kOpponentSize.y);
    disc.SetRaycastTarget(false);
    engine::Text& question =
        PopupKit::AddText(opponent, "QuestionMark", "؟", {0, 10}, kOpponentSize, kQuestionMarkSize);
    question.SetColor(Palette::kAcorn);
    engine::Image& avatar = PopupKit::AddImage(opponent, "Avatar", "", {}, kOpponentSize);
    avatar.SetPreserveAspect(true);
    avatar.GetGameObject().SetActive(false);
    engine::Text& nickname =
        PopupKit::AddText(hull, "Nickname", "", kNicknameCentre, kNicknameSize, 54);
    nickname.SetWrap(false);

    engine::Text& searching = PopupKit::AddText(hull, "Searching", "در حال پیدا کردن رقیب...",
                                                kStatusCentre, kStatusSize);
    searching.GetGameObject().SetActive(false);
    engine::Text& countdown =
        PopupKit::AddText(hull, "Countdown", "", kStatusCentre, kStatusSize, 56);
    countdown.SetColor(Palette::kBerry);
    countdown.GetGameObject().SetActive(false);

    engine::Button& find = PopupKit::AddTextButton(hull, "Find", "SquareGreen", "پیدا کردن رقیب",
                                                   kFindCentre, kFindSize);

    auto& manager = hull.AddComponent<FindingOpponentManager>();
    manager.findingOpponentButton = engine::Ref<engine::GameObject>(find.GetGameObject());
    manager.loadingBar = engine::Ref<engine::GameObject>(searching.GetGameObject());
    manager.countdownToStartGameGo = engine::Ref<engine::GameObject>(countdown.GetGameObject());
    manager.countdownToStartGame = engine::Ref<engine::Text>(countdown);
    manager.OpponentAvatar = engine::Ref<engine::Image>(avatar);
    manager.OpponentNickname = engine::Ref<engine::Text>(nickname);
    manager.questionMark = engine::Ref<engine::GameObject>(question.GetGameObject());
    manager.popupArenaDetail = engine::Ref<PopupArenaDetail>(popup);
    popup.findingOpponentManager = engine::Ref<FindingOpponentManager>(manager);
    return popup;
}

}  // namespace game
