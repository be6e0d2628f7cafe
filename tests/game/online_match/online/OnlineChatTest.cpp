/*
 * Plays two phones against each other through the server and checks that chat gets from one to the
 * other: a free line, an emoji, and the report of a line, both filed and failed. The phones share
 * one process, so a phone is made current before it is used, and waiting for one means running
 * both. Each test starts with Meet() and goes on from the match it sets up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "game/core/UserMessages.h"
#include "game/core/server/LeaveMatchAndCloseSocket.h"
#include "game/front_end/PopupConfirm.h"
#include "game/online_match/BtnSendCustomChat.h"
#include "tests/game/online_match/ChatView.h"
#include "tests/game/online_match/online/OnlinePhones.h"

namespace game::testing {
namespace {

// Two phones in one third-arena match, each with its chat.
class OnlineChat : public Online {
protected:
    // Brings both phones into the same match. A failed ASSERT here returns from this helper alone,
    // so each test has to ask HasFatalFailure() before it goes on.
    void Meet() {
        a = Phone("آرش", "Male_Modern_1");
        b = Phone("نیلوفر", "Female_Modern_2");
        both = {a.get(), b.get()};
        for (MatchRig* phone : both) {
            phone->MakeCurrent();
            phone->OpenArena(3);
            phone->PressFind();
        }
        ASSERT_TRUE(Together(
            both, [&] { return a->InMatch() && b->InMatch(); }, std::chrono::seconds(40)))
            << "the two phones were not matched";
        // The scene fades in before it takes a tap.
        Together(
            both, [] { return false; }, std::chrono::seconds(2));
    }
    // Leaves the given phone current, so work on the other one needs another switch first.
    ChatView Chat(MatchRig& phone) {
        phone.MakeCurrent();
        return ChatView(phone);
    }
    // Runs both phones until the bubble is visible and holds exactly this text. The visibility
    // check keeps text in a hidden bubble from passing.
    bool OpponentSays(MatchRig& phone, const std::string& text) {
        return Together(both, [&] {
            ChatView chat = Chat(phone);
            return ChatView::Alpha(chat.Opponent()) > 0 &&
                   ChatView::TextOf(chat.Opponent()) == text;
        });
    }

    std::unique_ptr<MatchRig> a, b;
    std::vector<MatchRig*> both;
};

TEST_F(OnlineChat, FreeTextAndAnEmojiCrossOverAndAFreeLineIsReported) {
    Meet();
    if (HasFatalFailure())
        return;

    // The first phone types a line and sends it from the popup.
    ChatView first = Chat(*a);
    first.OpenPopup();
    ASSERT_TRUE(first.Popup().IsOpened) << SelectedArenaIndex::Ins().Index;
    auto* sendButton = a->runtime.FindObjectOfType<BtnSendCustomChat>();
    ASSERT_NE(sendButton, nullptr) << SelectedArenaIndex::Ins().Index;
    auto& send = *sendButton;
    // Quotes, a backslash and Persian letters have to arrive unchanged, so a slip in escaping or
    // encoding on the way shows up as a different text.
    send.TextMeshProUGUI->SetText("سلام \"رفیق\" \\ آماده‌ای؟");
    send.ClickAction();
    ASSERT_TRUE(OpponentSays(*b, "سلام \"رفیق\" \\ آماده‌ای؟"))
        << "the line did not reach the other bubble";
    EXPECT_TRUE(Chat(*b).ReportShown());
    EXPECT_EQ(ChatView::TextOf(Chat(*a).Own()), "سلام \"رفیق\" \\ آماده‌ای؟");

    // The second answers with an emoji.
    ChatView second = Chat(*b);
    second.OpenPopup();
    second.ShowTab(&TabSetActive::emojiButton);
    ItemEmoji& emoji = *second.Emoji().front();
    // The name is kept before the tap, as it is what the other phone's bubble is compared with.
    const std::string name = emoji.Name();
    emoji.OnPointerClick({});
    ASSERT_TRUE(Together(both, [&] { return ChatView::ShowsEmoji(Chat(*a).Opponent(), name); }))
        << "the emoji did not arrive";
    EXPECT_FALSE(Chat(*a).ReportShown()) << "an emoji cannot be reported";

    // The second reports the first one's line, which the server files.
    b->MakeCurrent();
    // The report asks for confirmation first; the second of frames lets that popup come up before
    // it is answered.
    Chat(*b).Report().OnPointerDown({});
    b->test.Advance(1);
    b->Project().Resolve<PopupConfirm>().Answer(true);
    ASSERT_TRUE(Together(both, [&] { return Chat(*b).Message() == BtnReportChatAbuse::kReported; }))
        << "the report was not filed";
}

TEST_F(OnlineChat, AReportAfterTheOpponentLeftTellsThePlayerItFailed) {
    Meet();
    if (HasFatalFailure())
        return;
    ChatView first = Chat(*a);
    first.OpenPopup();
    auto& send = *a->runtime.FindObjectOfType<BtnSendCustomChat>();
    send.TextMeshProUGUI->SetText("حرف زشت");
    send.ClickAction();
    ASSERT_TRUE(OpponentSays(*b, "حرف زشت"));

    // The sender leaves before the line is reported: there is nobody to report.
    a->MakeCurrent();
    a->Await(a->Project().Resolve<LeaveMatchAndCloseSocket>().Invoke());
    // The condition never holds, which turns the call into a plain one-second run of both phones,
    // time for the leave to take effect.
    Together(
        both, [] { return false; }, std::chrono::seconds(1));
    b->MakeCurrent();
    Chat(*b).Report().OnPointerDown({});
    b->test.Advance(1);
    b->Project().Resolve<PopupConfirm>().Answer(true);
    ASSERT_TRUE(Together(both, [&] {
        return Chat(*b).Message() == UserMessages::THERE_IS_A_PROBLEM_TRY_AGAIN_LATER;
    })) << "the failed report was not told";
    // The message shown to the player is a general one, so the log line ties the failure to its
    // cause.
    EXPECT_TRUE(b->test.log().Contains("nobody to report"));
}

}  // namespace
}  // namespace game::testing
