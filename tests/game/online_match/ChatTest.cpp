/*
 * Follows chat lines both ways through a match with a fake game server. A line chosen or typed in
 * the popup shows in the own bubble and goes to the server with a marker for text or emoji; a line
 * from the server is checked by its marker and shows in the opponent's bubble. Other tests cover
 * the bubble's timing, reports, the tabs of each arena and the premium purchase. Most of them
 * build a ChatMatch, act on it and step some frames before looking, since the effects are not read
 * in the same frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ImgAssetName.h"
#include "game/core/UserMessages.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/TabSetActive.h"
#include "game/online_match/BtnReportChatAbuse.h"
#include "game/online_match/BtnSendCustomChat.h"
#include "game/online_match/ChatReceiveCloudController.h"
#include "game/online_match/ChatReceiveCloudManager.h"
#include "game/online_match/EmojiSprites.h"
#include "game/online_match/ListEmoji.h"
#include "game/online_match/ListTextChat.h"
#include "game/online_match/PopupChat.h"
#include "game/online_match/PremiumChat.h"
#include "game/online_match/PremiumChatWidgets.h"
#include "game/persistence/ChatRepository.h"
#include "tests/game/online_match/ChatView.h"

namespace game::testing {
namespace {

// Holds the rig in a base class. Bases are built in the order they are listed and before any
// member, so the rig exists when ChatView, the second base, is given it. As a member of ChatMatch
// it would be built too late.
struct OwnMatch {
    MatchRig rig;
    explicit OwnMatch(int zub) : rig(zub) {}
};

// One phone in a match, with the fake game server.
struct ChatMatch : OwnMatch, ChatView {
    explicit ChatMatch(MatchRig::Match match = {}, int zub = 400, bool premium = false)
        : OwnMatch(zub), ChatView(OwnMatch::rig) {
        // Stored before the match is opened, so the match starts with premium chat already bought.
        if (premium)
            rig.test.prefs().SetInt(PremiumChat::PREF_KEY_CHAT_IS_PREMIUM, 1);
        rig.Open(match);
    }
};

TEST(ChatTest, ASetLineShowsInTheOwnBubbleAtOnceAndGoesToAPersonWithItsMarker) {
    for (const bool bot : {false, true}) {
        ChatMatch chat({.bot = bot});
        chat.OpenPopup();
        ASSERT_TRUE(chat.Popup().IsOpened) << "the chat button opens the popup";
        const std::vector<ItemTextChat*> lines = chat.Lines(ECollectionNames::ChatDialogueRoutine);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front()->Line(), chat.FirstLine()) << "in the stored order";

        // Only sounds after this point are compared, which leaves out whatever opening the popup
        // has played.
        const std::size_t sounds = chat.rig.test.audio().History().size();
        lines.front()->OnPointerClick({});
        chat.rig.test.StepFrames(2);
        // The server has sent nothing back at this point, so the own bubble is filled on this
        // phone and does not wait for an echo.
        EXPECT_EQ(ChatMatch::TextOf(chat.Own()), chat.FirstLine()) << "bot " << bot;
        EXPECT_FLOAT_EQ(ChatMatch::Alpha(chat.Own()), 1) << "bot " << bot;
        EXPECT_EQ(chat.Sounds(sounds), (std::vector<std::string>{"SendMessage"})) << "bot " << bot;
        const std::vector<std::string> sent =
            bot ? std::vector<std::string>{}
                : std::vector<std::string>{"[text]" + chat.FirstLine()};
        EXPECT_EQ(chat.rig.Server().chats, sent) << "a bot hears nothing";
        // Gives the popup time to close, and a bot time in which it could have answered.
        chat.rig.test.Advance(1);
        EXPECT_FALSE(chat.Popup().IsOpened) << "a chosen line closes the popup";
        EXPECT_FALSE(ChatMatch::Alpha(chat.Opponent()) > 0) << "the bot never answers";
    }
}

TEST(ChatTest, ThePopupClosesByItsCrossBesideItsWindowAndByTheBackKeyAndTheMatchGoesOn) {
    // Each way of closing gets a match of its own, so one that fails cannot disturb the next.
    const std::vector<std::function<void(ChatMatch&)>> closings{
        [](ChatMatch& chat) { chat.Popup().closeButton->OnClick().Invoke(); },
        [](ChatMatch& chat) {
            chat.rig.test.Tap({-300, -860});
        },  // beside the window
        [](ChatMatch& chat) { chat.rig.test.PressBack(); },
    };
    for (std::size_t i = 0; i < closings.size(); ++i) {
        ChatMatch chat;
        chat.OpenPopup();
        ASSERT_TRUE(chat.Popup().IsOpened) << i;
        closings[i](chat);
        chat.rig.test.Advance(1);
        EXPECT_FALSE(chat.Popup().IsOpened) << i;
        // The back key matters most here: with the chat open it must be used up by the popup and
        // not reach the question about leaving.
        EXPECT_FALSE(chat.rig.Project().Resolve<PopupConfirm>().IsOpened)
            << "closing the chat never asks to leave the match";
        EXPECT_TRUE(chat.rig.InMatch()) << i;
    }
}

TEST(ChatTest, TheEmojiTabListsTheCatalogueAndSendsAnEmojiByName) {
    // Bought in advance, because without premium an overlay lies over the emoji tab.
    ChatMatch chat({}, 400, true);
    chat.OpenPopup();
    // The pointer to member names the tab button to press, so one helper serves all the tabs.
    chat.ShowTab(&TabSetActive::emojiButton);
    EXPECT_FALSE(chat.OverlayShown());
    const std::vector<ItemEmoji*> emoji = chat.Emoji();
    // Compared with the catalogue's own size and not a number, so adding an emoji does not break
    // the test.
    ASSERT_EQ(emoji.size(), EmojiSprites::All(chat.rig.runtime).size());
    ASSERT_FALSE(emoji.empty());
    emoji.front()->OnPointerClick({});
    chat.rig.test.StepFrames(2);
    const std::string name = emoji.front()->Name();
    EXPECT_TRUE(ChatMatch::ShowsEmoji(chat.Own(), name));
    // What travels is the emoji's name behind its marker, not a picture; the receiving phone looks
    // the name up in its catalogue.
    EXPECT_EQ(chat.rig.Server().chats, (std::vector<std::string>{"[emoji]" + name}));
}

TEST(ChatTest, ReceivedLinesShowOnlyWhatTheCatalogueAndTheMarkersAllow) {
    struct Case {
        std::string received;
        bool shown;
        std::string text;   // shown as text
        std::string emoji;  // shown as this emoji
    };
    // The text marker decides first and is taken out wherever it occurs, so the second case loses
    // both of its markers. Without a text marker, the rest of an emoji line must be exactly a name
    // in the catalogue; a path or an unknown name is dropped, and so is a line with no marker at
    // all.
    const std::vector<Case> cases{
        {"[emoji]Emoji_Smile", true, "", "Emoji_Smile"},
        {"[text]سلام [text]رفیق", true, "سلام رفیق", ""},
        // Both markers: a text line that keeps its "[emoji]".
        {"[text]x[emoji]y", true, "x[emoji]y", ""},
        // Drawn as it came: no markup is read from the other phone.
        {"[text]<b>بزن</b> <color=red>!</color>", true, "<b>بزن</b> <color=red>!</color>", ""},
        {"سلام", false, "", ""},
        {"[emoji]NoSuchFace", false, "", ""},
        {"[emoji]emoji", false, "", ""},  // a label, not a key
        {"[emoji]../sprites/emoji/Emoji_Smile.svg", false, "", ""},
    };
    for (const Case& c : cases) {
        // A new match for each case, so the bubble starts hidden and a dropped line cannot pass
        // for an earlier one that is still on screen.
        ChatMatch chat;
        const std::size_t sounds = chat.rig.test.audio().History().size();
        chat.rig.Server().OpponentChats(c.received);
        chat.rig.test.StepFrames(2);
        ChatReceiveCloudController& bubble = chat.Opponent();
        EXPECT_EQ(ChatMatch::Alpha(bubble) > 0, c.shown) << c.received;
        EXPECT_EQ(ChatMatch::TextOf(bubble), c.text) << c.received;
        if (!c.emoji.empty()) {
            EXPECT_TRUE(ChatMatch::ShowsEmoji(bubble, c.emoji)) << c.received;
        }
        // A dropped line makes no sound either, so the player notices nothing of it.
        EXPECT_EQ(chat.Sounds(sounds),
                  c.shown ? std::vector<std::string>{"RecieveMessage"} : std::vector<std::string>{})
            << c.received;
        EXPECT_FALSE(ChatMatch::Alpha(chat.Own()) > 0) << c.received;
    }
}

TEST(ChatTest, ABubbleStaysFourSecondsFadesInTwoAndANewLineStartsAgain) {
    ChatMatch chat;
    ChatReceiveCloudController& bubble = chat.Opponent();
    chat.rig.Server().OpponentChats("[text]یک");
    chat.rig.test.StepFrames(1);
    // Three seconds is inside the four for which a line stays whole. The second line then arrives
    // and must start the count again from zero.
    chat.rig.test.Advance(3);
    EXPECT_FLOAT_EQ(ChatMatch::Alpha(bubble), 1);
    chat.rig.Server().OpponentChats("[text]دو");
    chat.rig.test.StepFrames(1);
    chat.rig.test.Advance(3.5);
    EXPECT_FLOAT_EQ(ChatMatch::Alpha(bubble), 1)
        << "6.5 s after the first line, 3.5 after the second";
    EXPECT_EQ(ChatMatch::TextOf(bubble), "دو");
    // Now five seconds after the second line: whole until four, gone at six, so the bubble is
    // about halfway through its fade.
    chat.rig.test.Advance(1.5);
    EXPECT_GT(ChatMatch::Alpha(bubble), 0);
    EXPECT_LT(ChatMatch::Alpha(bubble), 1) << "fading";
    // At six and a half seconds the fade has ended.
    chat.rig.test.Advance(1.5);
    EXPECT_FLOAT_EQ(ChatMatch::Alpha(bubble), 0);
    EXPECT_FALSE(bubble.canvasGroup->BlocksRaycasts()) << "a faded bubble takes no press";

    // A new line in the middle of the fade shows whole again.
    chat.rig.Server().OpponentChats("[text]سه");
    // Five seconds puts the bubble one second into its fade when the next line arrives.
    chat.rig.test.Advance(5);
    chat.rig.Server().OpponentChats("[text]چهار");
    chat.rig.test.StepFrames(2);
    EXPECT_FLOAT_EQ(ChatMatch::Alpha(bubble), 1);
    // The interrupted fade had about one second left, so if it were still running it would have
    // emptied the bubble by now.
    chat.rig.test.Advance(3.5);
    EXPECT_FLOAT_EQ(ChatMatch::Alpha(bubble), 1) << "the old fade is gone";
}

TEST(ChatTest, OnlyAFreeTextLineCanBeReportedAndAReportIsFiledOnceAsked) {
    ChatMatch chat({.arena = 3});
    // A ready-made line that the catalogue holds, used to show that arriving as text is not enough
    // to be reportable.
    const std::string templateLine = chat.FirstLine(ECollectionNames::ChatDialogueLooti);
    struct Case {
        std::string received;
        bool reportable;
    };
    // The three lines follow each other in the same bubble, so the button has to change with each
    // line. The reportable one comes last because the steps below press its button.
    for (const Case& c : {Case{"[text]" + templateLine, false}, Case{"[emoji]Emoji_Wink", false},
                          Case{"[text]تو هیچی بلد نیستی", true}}) {
        chat.rig.Server().OpponentChats(c.received);
        chat.rig.test.StepFrames(2);
        EXPECT_EQ(chat.ReportShown(), c.reportable) << c.received;
    }
    EXPECT_FALSE(chat.Own().GetGameObject().GetComponentInChildren<BtnReportChatAbuse>(true))
        << "the own bubble has no report button";

    // A press on the button beside the bubble.
    chat.rig.test.PointerDown(ChatView::kReportButton);
    chat.rig.test.PointerUp(ChatView::kReportButton);
    chat.rig.test.Advance(1);
    PopupConfirm& confirm = chat.rig.Project().Resolve<PopupConfirm>();
    ASSERT_TRUE(confirm.IsOpened);
    // The report waits for this question, and the bubble's line is what gets filed if the player
    // agrees.
    EXPECT_EQ(confirm.Message(), BtnReportChatAbuse::kConfirmation);
    EXPECT_TRUE(chat.rig.Server().reports.empty()) << "nothing before the answer";
    confirm.Answer(true);
    chat.rig.test.StepFrames(2);
    // Little more than a second has passed since the line came, less than the four it would stay,
    // so the report has hidden it and not the clock.
    EXPECT_FLOAT_EQ(ChatMatch::Alpha(chat.Opponent()), 0) << "hidden at once";
    // The filed text is the bare line, without the marker it arrived with.
    EXPECT_EQ(chat.rig.Server().reports, (std::vector<std::string>{"تو هیچی بلد نیستی"}));
    chat.rig.test.Advance(1);
    EXPECT_EQ(chat.Message(), BtnReportChatAbuse::kReported);
}

TEST(ChatTest, AReportAgainstABotOnlyHidesAndAFailedOneSaysSo) {
    struct Case {
        bool bot;
        bool noOpponent;
        std::string message;
    };
    // Against a bot there is nobody to report, so no message appears. With no opponent known to
    // the server the report fails, and the player is told to try again later.
    for (const Case& c :
         {Case{true, false, ""},
          Case{false, true, std::string(UserMessages::THERE_IS_A_PROBLEM_TRY_AGAIN_LATER)}}) {
        ChatMatch chat({.bot = c.bot, .arena = 3});
        chat.rig.Server().noOpponent = c.noOpponent;
        // A bot's line cannot come from the relay; it is shown as one would be.
        chat.Opponent().Show("حرف بد", EChatType::Text);
        chat.rig.test.StepFrames(2);
        ASSERT_TRUE(chat.ReportShown());
        // Calls the button's handler directly; that a real press reaches the button is checked in
        // the test before.
        chat.Report().OnPointerDown({});
        chat.rig.test.Advance(1);
        chat.rig.Project().Resolve<PopupConfirm>().Answer(true);
        chat.rig.test.Advance(1);
        // About two seconds after the line was shown, so it is still inside its four. The bubble
        // goes in both cases, even when the report could not be filed.
        EXPECT_FLOAT_EQ(ChatMatch::Alpha(chat.Opponent()), 0) << "bot " << c.bot;
        EXPECT_TRUE(chat.rig.Server().reports.empty());
        EXPECT_EQ(chat.rig.Project().Resolve<PopupMessage>().IsOpened, !c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(chat.Message(), c.message);
        }
    }
}

TEST(ChatTest, TheTabsFollowTheArenaAndOnlyTheThirdSendsFreeText) {
    for (const int arena : {1, 2, 3}) {
        ChatMatch chat({.arena = arena});
        chat.OpenPopup();
        TabSetActive& tabs = chat.Tabs();
        // The third arena trades the routine and literary tabs for free chat; the emoji tab is
        // there in all three.
        const bool third = arena == 3;
        EXPECT_EQ(tabs.freeChatButton->GetGameObject().ActiveSelf(), third) << arena;
        EXPECT_EQ(tabs.routineButton->GetGameObject().ActiveSelf(), !third) << arena;
        EXPECT_EQ(tabs.literaryButton->GetGameObject().ActiveSelf(), !third) << arena;
        EXPECT_TRUE(tabs.emojiButton->GetGameObject().ActiveSelf()) << arena;
        // ActiveInHierarchy also needs the parents to be active, so this tells which list the
        // popup really opens with, not just which is switched on.
        EXPECT_EQ(tabs.freeChatScrollView->ActiveInHierarchy(), third) << arena;
        EXPECT_EQ(tabs.routineScrollView->ActiveInHierarchy(), !third) << arena;
    }

    ChatMatch chat({.arena = 3});
    chat.OpenPopup();
    BtnSendCustomChat& send = *chat.rig.runtime.FindObjectOfType<BtnSendCustomChat>();
    engine::InputField& field = *send.TextMeshProUGUI;
    // Spaces alone count as blank. The popup stays open, so the player can go on typing.
    field.SetText("   ");
    send.ClickAction();
    chat.rig.test.StepFrames(2);
    EXPECT_TRUE(chat.rig.Server().chats.empty()) << "a blank line is not sent";
    EXPECT_TRUE(chat.Popup().IsOpened);

    field.SetText("دمت گرم!");
    EXPECT_EQ(send.TextMeshPro->GetText(), "دمت گرم!") << "the echo follows the field";
    // Sends through the field's own submit event, the way a keyboard does, where the blank line
    // above used the button. Both must end in the same sending.
    field.OnSubmit().Invoke(field.GetText());
    chat.rig.test.StepFrames(2);
    EXPECT_EQ(chat.rig.Server().chats, (std::vector<std::string>{"[text]دمت گرم!"}));
    EXPECT_EQ(ChatMatch::TextOf(chat.Own()), "دمت گرم!");
    // The field and its echo are both emptied, so the sent line is not waiting there when the
    // popup is opened again.
    EXPECT_EQ(field.GetText(), "");
    EXPECT_EQ(send.TextMeshPro->GetText(), "");
    // The field takes its limit from the same constant as a chat line, so the two cannot drift
    // apart.
    EXPECT_EQ(field.CharacterLimit(), static_cast<int>(ChatLine::kMaxCodePoints));
    chat.rig.test.Advance(1);
    EXPECT_FALSE(chat.Popup().IsOpened);
}

TEST(ChatTest, PremiumChatCostsEighteenHundredOnceAndLiftsTheOverlayForGood) {
    struct Case {
        int zub;
        bool bought;
    };
    // One coin short and exactly enough: the price itself must be accepted and leaves the wallet
    // at zero.
    for (const Case c : {Case{PremiumChat::PREMIUM_CHAT_PRICE - 1, false},
                         Case{PremiumChat::PREMIUM_CHAT_PRICE, true}}) {
        ChatMatch chat({}, c.zub);
        chat.OpenPopup();
        chat.ShowTab(&TabSetActive::emojiButton);
        ASSERT_TRUE(chat.OverlayShown()) << c.zub;
        PremiumChat& premium = chat.rig.Scene().Resolve<PremiumChat>();
        chat.rig.runtime.FindObjectOfType<BtnBuyPremiumChat>()->ClickAction();
        chat.rig.test.Advance(1);
        EXPECT_EQ(chat.OverlayShown(), !c.bought) << c.zub;
        EXPECT_EQ(premium._isPremiumBought(), c.bought) << c.zub;
        // A refused purchase writes no key at all, so nothing stored could later be read as
        // bought.
        EXPECT_EQ(chat.rig.test.prefs().HasKey(PremiumChat::PREF_KEY_CHAT_IS_PREMIUM), c.bought);
        EXPECT_EQ(chat.rig.Zub().Quantity(), c.bought ? 0 : c.zub) << c.zub;
        if (!c.bought) {
            EXPECT_EQ(chat.Message(), UserMessages::NOT_ENOUGH_GOLD);
        }

        // Bought once: a second press charges nothing.
        chat.rig.Zub().Add(PremiumChat::PREMIUM_CHAT_PRICE);
        const int before = chat.rig.Zub().Quantity();
        // The coins just added would pay for another purchase, so an unchanged amount shows that
        // the second press was refused for being bought already and not for lack of money. The
        // other case must not press, as it could now afford it.
        if (c.bought)
            premium.Buy();
        EXPECT_EQ(chat.rig.Zub().Quantity(), before);

        // The next match.
        chat.rig.Open({});
        // The match was opened anew on the same rig, so the purchase can only have lasted through
        // what is stored. The refused case still meets the overlay.
        chat.OpenPopup();
        chat.ShowTab(&TabSetActive::emojiButton);
        EXPECT_EQ(chat.OverlayShown(), !c.bought) << c.zub;
    }
}

// Pictures of the chat to look at: the popup in the first and the third arena,
// and both bubbles over a match.
TEST(ChatTest, Screenshots) {
    // The pictures go into the build directory and are compared with nothing; the test asserts
    // just that each could be written.
    const std::filesystem::path folder = std::filesystem::path(QUOREL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    {
        // No premium here, so the second picture shows the emoji tab under its overlay.
        ChatMatch chat({.arena = 1});
        chat.OpenPopup();
        ASSERT_TRUE(chat.rig.test.RenderToPng(folder / "chat-popup-lines.png"));
        chat.ShowTab(&TabSetActive::emojiButton);
        ASSERT_TRUE(chat.rig.test.RenderToPng(folder / "chat-popup-emoji-locked.png"));
    }
    {
        // With premium, and in the third arena, where the free text field exists to be filled.
        ChatMatch chat({.arena = 3}, 400, true);
        chat.OpenPopup();
        chat.rig.runtime.FindObjectOfType<BtnSendCustomChat>()->TextMeshProUGUI->SetText(
            "سلام! بازی خوبی باشه");
        chat.rig.test.StepFrames(2);
        ASSERT_TRUE(chat.rig.test.RenderToPng(folder / "chat-popup-free-text.png"));
        chat.ShowTab(&TabSetActive::emojiButton);
        ASSERT_TRUE(chat.rig.test.RenderToPng(folder / "chat-popup-emoji.png"));
    }
    {
        ChatMatch chat({.arena = 3});
        // Replaces the match opened by the constructor with one whose level has six answers.
        chat.rig.Open({.level = chat.rig.LevelWithAnswers(6), .arena = 3});
        // The own bubble is filled directly, so nothing is sent, while the opponent's line takes
        // its usual way through the server.
        chat.Own().Show(chat.FirstLine(), EChatType::Text);
        chat.rig.Server().OpponentChats(
            "[text]این دفعه دیگه من می‌برم، آماده باش!");
        chat.rig.test.StepFrames(3);
        ASSERT_TRUE(chat.rig.test.RenderToPng(folder / "chat-bubbles-text.png"));
        // Both bubbles still show their text; the emoji take its place without waiting for a fade.
        chat.Own().Show("Emoji_Cool", EChatType::Emoji);
        chat.rig.Server().OpponentChats("[emoji]Emoji_Laugh");
        chat.rig.test.StepFrames(3);
        ASSERT_TRUE(chat.rig.test.RenderToPng(folder / "chat-bubbles-emoji.png"));
    }
}

}  // namespace
}  // namespace game::testing
