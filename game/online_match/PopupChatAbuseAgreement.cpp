/*
 * Builds the chat rules with their two answer buttons and carries out the answers. Agreeing only
 * closes the rules. Refusing closes the rules and the detail, sees that the arena list is open and
 * resets the selected arena. Build sets the links it knows; the refusal's link to the list comes
 * later from the menu's wiring, and a step whose link is empty is skipped.
 */
#include "game/online_match/PopupChatAbuseAgreement.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/front_end/PopupKit.h"
#include "game/online_match/PopupArenaDetail.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kHullSize{900, 1080};
constexpr Vec2 kRulesCentre{0, 40};
constexpr Vec2 kRulesSize{760, 560};
constexpr float kRulesFontSize = 42;
constexpr float kAnswerY = -380;
// Used with both signs. At 340 wide the buttons span 30 to 370 on either side, which leaves 60
// between them.
constexpr float kAnswerX = 200;
constexpr Vec2 kAnswerSize{340, 130};

}  // namespace

PopupChatAbuseAgreement& PopupChatAbuseAgreement::Build(engine::GameObject& parent,
                                                        PopupArenaDetail& popupArenaDetail) {
    auto& popup = PopupKit::MakePopup<PopupChatAbuseAgreement>(parent, "PopupChatAbuseAgreement");
    popup.hasCloseButton = false;
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, false, kTitle);
    PopupKit::AddText(hull, "Rules", kRules, kRulesCentre, kRulesSize, kRulesFontSize);
    // Right to left: the agreement first.
    engine::Button& agree = PopupKit::AddTextButton(hull, "Agree", "SquareGreen", kAgree,
                                                    {kAnswerX, kAnswerY}, kAnswerSize);
    agree.GetGameObject().AddComponent<BtnAgreeChatAbuseAgreement>().popupChatAbuseAgreement =
        &popup;
    engine::Button& disagree = PopupKit::AddTextButton(hull, "Disagree", "SquareRed", kDisagree,
                                                       {-kAnswerX, kAnswerY}, kAnswerSize);
    auto& refuse = disagree.GetGameObject().AddComponent<BtnDisagreeChatAbuseAgreement>();
    refuse.popupChatAbuseAgreement = &popup;
    refuse.popupArenaDetail = &popupArenaDetail;
    return popup;
}

void BtnAgreeChatAbuseAgreement::ClickAction() {
    if (PopupChatAbuseAgreement* rules = popupChatAbuseAgreement.Get())
        rules->Close(true).Forget();
}

void BtnDisagreeChatAbuseAgreement::ClickAction() {
    if (PopupChatAbuseAgreement* rules = popupChatAbuseAgreement.Get())
        rules->Close(true).Forget();
    // The detail's own close reopens the list and leaves any search.
    if (PopupArenaDetail* detail = popupArenaDetail.Get())
        detail->Close(true).Forget();
    // Covers a detail that is gone or refuses to close. The IsOpened test keeps a list the detail
    // has already reopened from being opened twice.
    if (BasePopup* list = popupArena.Get(); list != nullptr && !list->IsOpened)
        list->Open();
    // Depends on none of the handles, so every refusal clears the choice.
    SelectedArenaIndex::Ins().Index = 0;
}

}  // namespace game
