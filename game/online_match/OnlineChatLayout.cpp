/*
 * Builds the online chat's widgets in code and wires them to the components that drive them.
 * BuildBubbles makes the two message bubbles and the open button on the scene's canvas; BuildPopup
 * makes the tabbed window with its ready lines, emoji and free text. The helpers create one object
 * tree each and return the part their caller has to wire. Pages are built switched off and are
 * joined to their tabs only after all of them exist, and BuildPopup ends by showing the everyday
 * lines.
 */
#include "game/online_match/OnlineChatLayout.h"

#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/core/PersianNumbers.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/TabSetActive.h"
#include "game/online_match/BtnReportChatAbuse.h"
#include "game/online_match/BtnSendCustomChat.h"
#include "game/online_match/ChatHiders.h"
#include "game/online_match/ChatReceiveCloudController.h"
#include "game/online_match/ChatReceiveCloudManager.h"
#include "game/online_match/ChatTabMark.h"
#include "game/online_match/ListEmoji.h"
#include "game/online_match/ListTextChat.h"
#include "game/online_match/PopupChat.h"
#include "game/online_match/PremiumChat.h"
#include "game/online_match/PremiumChatWidgets.h"

namespace game {
namespace {

using engine::Vec2;

// ---- The scene (canvas units, y up) ----
constexpr Vec2 kOpenButtonCentre{430, -820};
// Leaves a margin of 28 around the 84 icon.
constexpr Vec2 kOpenButtonSize{140, 140};
constexpr Vec2 kOpenIconSize{84, 84};
// The opponent's bubble hangs from the opponent's face; the player's sits
// between the grid and the wheel, its tail down towards the player.
constexpr Vec2 kBubbleSize{540, 200};
// With the 540 by 200 bubble this covers x from -70 to 470 and y from 485 to 685; the player's own
// bubble covers x from -270 to 270 and y from -10 to 190.
constexpr Vec2 kOpponentBubbleCentre{200, 585};
constexpr Vec2 kOwnBubbleCentre{0, 90};
constexpr Vec2 kBubbleTextSize{470, 110};
constexpr float kBubbleFontSize = 36;
constexpr float kBubbleLineSpacing = 0.8f;  // two lines fit the body
constexpr Vec2 kBubbleEmojiSize{110, 110};
// Where a line sits in each bubble: in the body, under its top shine.
constexpr float kOpponentLineShift = -32;
constexpr float kOwnLineShift = 7;
// Beside the bubble, clear of its text.
constexpr Vec2 kReportCentre{-355, -15};
// Measured from the bubble's centre: the button's right edge is at -355 + 75 = -280, which is 10
// clear of the bubble's left edge at -270.
constexpr Vec2 kReportSize{150, 70};
constexpr float kReportFontSize = 30;

// ---- The popup (from the window's centre) ----
constexpr Vec2 kHullSize{1000, 1500};
constexpr float kTabsY = 580;
constexpr Vec2 kTabSize{176, 96};
// The step is the tab's width of 176 plus a gap of 8. Five places, from -368 to 368, reach 456 on
// either side and stay inside the hull's half width of 500.
constexpr float kTabStep = 184;
constexpr float kTabFontSize = 32;
constexpr Vec2 kAreaCentre{0, -10};
// Around the area's centre at y -10 this reaches up to 520, which is 12 below the tabs' lower edge
// at 580 - 48 = 532.
constexpr Vec2 kViewSize{900, 1060};
constexpr float kRowSpacing = 16;
// The free text: the line as it will show, the field, the send button.
constexpr Vec2 kEchoCentre{0, 470};
constexpr Vec2 kEchoSize{760, 220};
constexpr Vec2 kFieldCentre{0, 240};
constexpr Vec2 kFieldSize{800, 130};
// The button's top at 125 is 50 below the field's lower edge at 175.
constexpr Vec2 kSendCentre{0, 60};
constexpr Vec2 kSendSize{340, 130};
// The premium cover over the emoji.
constexpr Vec2 kLockCentre{0, 170};
constexpr Vec2 kLockSize{200, 200};
// The offer spans y from -95 to 55, between the lock's lower edge at 70 and the buy button's top
// at -135.
constexpr Vec2 kOfferCentre{0, -20};
constexpr Vec2 kOfferSize{820, 150};
constexpr Vec2 kBuyCentre{0, -200};
constexpr Vec2 kBuySize{420, 130};

constexpr const char* kTitle = "گفتگو";
constexpr const char* kTypeHere = "پیامت رو بنویس...";
constexpr const char* kSend = "بفرست";
constexpr const char* kReport = "گزارش";

// Makes one bubble with an empty text and a hidden emoji, and hands both to its controller. The
// text and the emoji share lineShift, so either kind of message sits at the same height in the
// bubble's body.
ChatReceiveCloudController& BuildBubble(engine::GameObject& parent, const char* name,
                                        const char* sprite, Vec2 centre, float lineShift) {
    engine::Image& back = PopupKit::AddImage(parent, name, sprite, centre, kBubbleSize);
    engine::GameObject& bubble = back.GetGameObject();
    auto& group = bubble.AddComponent<engine::CanvasGroup>();
    auto& controller = bubble.AddComponent<ChatReceiveCloudController>();
    controller.canvasGroup = engine::Ref<engine::CanvasGroup>(group);

    engine::Text& text =
        PopupKit::AddText(bubble, "Text", "", {0, lineShift}, kBubbleTextSize, kBubbleFontSize);
    text.SetShrinkToFit(true);
    text.SetLineSpacing(kBubbleLineSpacing);
    controller.textMeshPro = engine::Ref<engine::Text>(text);
    auto& emoji = PopupKit::AddRect(bubble, "Emoji", {0, lineShift}, kBubbleEmojiSize)
                      .AddComponent<engine::Image>();
    // The emoji is decoration and takes no presses.
    emoji.SetRaycastTarget(false);
    emoji.SetPreserveAspect(true);
    emoji.GetGameObject().SetActive(false);
    controller.emoji = engine::Ref<engine::Image>(emoji);
    return controller;
}

void BuildOpenButton(engine::GameObject& canvas) {
    engine::Image& back = PopupKit::AddImage(canvas, "BtnOpenPopupChat", "RoundCream",
                                             kOpenButtonCentre, kOpenButtonSize);
    back.SetRaycastTarget(true);
    back.GetGameObject().AddComponent<engine::Button>();
    back.GetGameObject().AddComponent<BtnOpenPopupChat>();
    PopupKit::AddImage(back.GetGameObject(), "Icon", "Chat", {}, kOpenIconSize);
}

engine::Button& AddTab(engine::GameObject& hull, const char* name, const char* label, float x) {
    engine::Image& tab = PopupKit::AddImage(hull, name, "TabActive", {x, kTabsY}, kTabSize);
    tab.SetRaycastTarget(true);
    // The label is 16 narrower than the tab, 8 on either side, and shrinks when its word is too
    // long for that.
    PopupKit::AddText(tab.GetGameObject(), "Label", label, {0, -4}, kTabSize - Vec2{16, 0},
                      kTabFontSize)
        .SetShrinkToFit(true);
    return tab.GetGameObject().AddComponent<engine::Button>();
}

engine::GameObject& AddTemplateView(engine::GameObject& content, const char* name,
                                    ECollectionNames collection) {
    engine::GameObject& view = PopupKit::AddRect(content, name, {}, kViewSize);
    view.AddComponent<TemplateChatHider>();
    // ListTextChat makes its rows under its own object, so it must sit on the scroll list's
    // content and not on the view.
    engine::GameObject& rows = PopupKit::AddScrollList(view, "Scroll", {}, kViewSize, kRowSpacing);
    auto& list = rows.AddComponent<ListTextChat>();
    list.itemTemplate = &ItemTextChat::BuildTemplate;
    // Has to be set before the list starts, because Start reads the collection and fills the rows
    // from it.
    list.currentCollectionNames = collection;
    view.SetActive(false);
    return view;
}

// Lays a nearly opaque sheet with the offer and the buy button over the whole page. It is called
// after the scroll list is added, so the cover comes later among the view's children and lies over
// the emoji.
void AddPremiumCover(engine::GameObject& view) {
    engine::GameObject& cover = PopupKit::AddRect(view, "PremiumOverlay", {}, kViewSize);
    auto& shade = cover.AddComponent<engine::Image>();
    shade.SetColor(Palette::WithAlpha(Palette::kCream, 0.93f));
    shade.SetCornerRadius(40);
    shade.SetRaycastTarget(true);  // the emoji under it take no press
    PopupKit::AddImage(cover, "Lock", "Lock", kLockCentre, kLockSize, {"Icon"})
        .SetPreserveAspect(true);
    PopupKit::AddText(
        cover, "Offer",
        "با چت ویژه، همه‌ی ایموجی‌ها برای همیشه باز "
        "می‌شن",
        kOfferCentre, kOfferSize, 40);
    // The price in the label comes from PREMIUM_CHAT_PRICE, so the text follows a change of that
    // constant.
    engine::Button& buy = PopupKit::AddTextButton(
        cover, "BtnBuyPremiumChat", "SquareGreen",
        "خرید با " + PersianNumbers::Digits(PremiumChat::PREMIUM_CHAT_PRICE) + " پیوژ", kBuyCentre,
        kBuySize);
    buy.GetGameObject().AddComponent<BtnBuyPremiumChat>();
    // The component sits on the view and refers to the cover, so switching the cover off does not
    // switch off the object that controls it.
    view.AddComponent<UiOverlayPremiumChat>().overlay = engine::Ref<engine::GameObject>(cover);
}

engine::GameObject& AddEmojiView(engine::GameObject& content) {
    engine::GameObject& view = PopupKit::AddRect(content, "Emoji", {}, kViewSize);
    engine::GameObject& rows = PopupKit::AddScrollList(view, "Scroll", {}, kViewSize, kRowSpacing);
    // Unlike the text list, this one sits on the view and is told through parent where its rows
    // go.
    auto& list = view.AddComponent<ListEmoji>();
    list.parent = engine::Ref<engine::GameObject>(rows);
    list.itemTemplate = &ItemEmoji::BuildTemplate;
    AddPremiumCover(view);
    view.SetActive(false);
    return view;
}

engine::GameObject& AddFreeTextView(engine::GameObject& content) {
    engine::GameObject& view = PopupKit::AddRect(content, "FreeChat", {}, kViewSize);
    view.AddComponent<CustomChatHider>();

    engine::Image& echoBack =
        PopupKit::AddImage(view, "Echo", "ChatBubbleOwn", kEchoCentre, kEchoSize);
    // The inset of 90 by 100 leaves 670 by 120 for the text inside the bubble's picture. The shift
    // is the same as in the player's real bubble, so the line sits as it will when sent.
    engine::Text& echo = PopupKit::AddText(echoBack.GetGameObject(), "Text", "", {0, kOwnLineShift},
                                           kEchoSize - Vec2{90, 100}, kBubbleFontSize);
    echo.SetShrinkToFit(true);

    engine::Image& frame =
        PopupKit::AddImage(view, "Field", "InputField", kFieldCentre, kFieldSize);
    frame.SetRaycastTarget(true);
    engine::Text& typed =
        PopupKit::AddText(frame.GetGameObject(), "Text", "", {0, -4}, kFieldSize - Vec2{60, 0});
    // The field holds a single line, aligned right for Persian. The hint repeats the same box and
    // alignment, so it stands where the typed text will appear.
    typed.SetWrap(false);
    typed.SetAlignment(engine::TextAlignment::Right);
    engine::Text& hint = PopupKit::AddText(frame.GetGameObject(), "Placeholder", kTypeHere, {0, -4},
                                           kFieldSize - Vec2{60, 0});
    hint.SetWrap(false);
    hint.SetAlignment(engine::TextAlignment::Right);
    hint.SetColor(Palette::WithAlpha(Palette::kInk, 0.45f));
    auto& field = frame.GetGameObject().AddComponent<engine::InputField>();
    // Both texts must exist before the field can be pointed at them.
    field.SetTextComponent(&typed);
    field.SetPlaceholder(&hint);

    engine::Button& send = PopupKit::AddTextButton(view, "BtnSendCustomChat", "SquareGreen", kSend,
                                                   kSendCentre, kSendSize);
    auto& sender = send.GetGameObject().AddComponent<BtnSendCustomChat>();
    // The two names say little about their roles: TextMeshPro is the echo above the field, and
    // TextMeshProUGUI is the input field itself.
    sender.TextMeshPro = engine::Ref<engine::Text>(echo);
    sender.TextMeshProUGUI = engine::Ref<engine::InputField>(field);
    view.SetActive(false);
    return view;
}

}  // namespace

// Puts both bubbles under one object that carries the manager, then gives the manager a handle to
// each. The opponent's bubble also gets a report button; the player's own does not.
void OnlineChatLayout::BuildBubbles(engine::GameObject& canvas) {
    engine::GameObject& clouds = canvas.CreateChild("ChatClouds");
    auto& manager = clouds.AddComponent<ChatReceiveCloudManager>();

    ChatReceiveCloudController& opponent = BuildBubble(clouds, "Opponent", "ChatBubbleOpponent",
                                                       kOpponentBubbleCentre, kOpponentLineShift);
    engine::Button& report = PopupKit::AddTextButton(
        opponent.GetGameObject(), "Report", "SquareRed", kReport, kReportCentre, kReportSize);
    // AddTextButton has to have made a text child, as the result is used without a check.
    report.GetGameObject().GetComponentInChildren<engine::Text>()->SetFontSize(kReportFontSize);
    auto& reporter = report.GetGameObject().AddComponent<BtnReportChatAbuse>();
    // Shares the handle to the bubble's own text, so the reporter sees the line that is on
    // display.
    reporter.text = opponent.textMeshPro;
    reporter.Controller = engine::Ref<ChatReceiveCloudController>(opponent);
    report.GetGameObject().SetActive(false);
    // The link runs both ways: the reporter knows its bubble, and the bubble's controller knows
    // the button, which starts hidden.
    opponent.btnReportChatAbuse = engine::Ref<BtnReportChatAbuse>(reporter);
    manager.opponent = engine::Ref<ChatReceiveCloudController>(opponent);

    ChatReceiveCloudController& own =
        BuildBubble(clouds, "Own", "ChatBubbleOwn", kOwnBubbleCentre, kOwnLineShift);
    // Marks this controller as the player's side; the opponent's keeps its default.
    own.isSending = true;
    manager.own = engine::Ref<ChatReceiveCloudController>(own);

    BuildOpenButton(canvas);
}

// Builds the frame, then the tabs with their pages, and last the links between them. The pages lie
// on top of one another in the content area, so no more than one should be on at a time.
void OnlineChatLayout::BuildPopup(engine::GameObject& popupCanvas) {
    auto& popup = PopupKit::MakePopup<PopupChat>(popupCanvas, "PopupChat");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, true, kTitle);
    // A press beside the window closes it too.
    popup.blackOverlay->GetGameObject().AddComponent<BtnClosePopupChat>();

    engine::GameObject& area = PopupKit::AddRect(hull, "Area", kAreaCentre, kViewSize);
    engine::GameObject& content = PopupKit::AddRect(area, "Content", {}, kViewSize);
    auto& tabs = hull.AddComponent<TabSetActive>();
    tabs.content = engine::Ref<engine::GameObject>(content);

    // Right to left: the everyday lines, the emoji, then the other lines. The
    // third arena shows only the free text and the emoji, in the first two places.
    struct Tab {
        const char* name;
        const char* label;
        engine::Ref<engine::Button>* button;
        engine::Ref<engine::GameObject>* view;
        ECollectionNames collection;
    };
    // The entries point at the fields of tabs, so the loop below fills those fields directly.
    const std::vector<Tab> templateTabs{
        {"RoutineTab", "روزمره", &tabs.routineButton, &tabs.routineScrollView,
         ECollectionNames::ChatDialogueRoutine},
        {"ArgumentTab", "کل‌کل", &tabs.argumentButton, &tabs.argumentScrollView,
         ECollectionNames::ChatDialogueArgument},
        {"LootiTab", "لوتی", &tabs.lootiButton, &tabs.lootiScrollView,
         ECollectionNames::ChatDialogueLooti},
        {"LiteraryTab", "ادبی", &tabs.literaryButton, &tabs.literaryScrollView,
         ECollectionNames::ChatDialogueLiterary},
    };
    // In the order of templateTabs, one place for each: 368, 0, -184 and -368. The gap at 184 is
    // left for the emoji tab. A new entry in the table needs a place here too.
    const float places[] = {2 * kTabStep, 0, -kTabStep, -2 * kTabStep};
    for (std::size_t i = 0; i < templateTabs.size(); ++i) {
        const Tab& tab = templateTabs[i];
        *tab.button = &AddTab(hull, tab.name, tab.label, places[i]);
        *tab.view = &AddTemplateView(content, tab.name, tab.collection);
    }
    tabs.emojiButton = &AddTab(hull, "EmojiTab", "ایموجی", kTabStep);
    tabs.emojiScrollView = &AddEmojiView(content);
    // Takes the same place, 368, as the everyday lines' tab, so the two tabs must not be shown
    // together.
    tabs.freeChatButton = &AddTab(hull, "FreeChatTab", "پیام آزاد", 2 * kTabStep);
    tabs.freeChatScrollView = &AddFreeTextView(content);

    // The list stores copies of the handles, so it can be filled only after the views have been
    // assigned; earlier it would collect empty ones.
    for (engine::Ref<engine::GameObject>* view :
         {&tabs.routineScrollView, &tabs.argumentScrollView, &tabs.lootiScrollView,
          &tabs.literaryScrollView, &tabs.emojiScrollView, &tabs.freeChatScrollView})
        tabs.tabs.push_back(*view);
    const engine::Ref<TabSetActive> owner(tabs);
    // Pairs each button with its page. All six buttons get a ChatTabMark for their page, and all
    // but the free text's get a click listener here.
    for (auto [button, view] : {std::pair{&tabs.routineButton, &tabs.routineScrollView},
                                std::pair{&tabs.argumentButton, &tabs.argumentScrollView},
                                std::pair{&tabs.lootiButton, &tabs.lootiScrollView},
                                std::pair{&tabs.literaryButton, &tabs.literaryScrollView},
                                std::pair{&tabs.emojiButton, &tabs.emojiScrollView},
                                std::pair{&tabs.freeChatButton, &tabs.freeChatScrollView}}) {
        // A copy for the listener, which outlives this loop and its pointers.
        const engine::Ref<engine::GameObject> shown = *view;
        (*button)->GetGameObject().AddComponent<ChatTabMark>().page = shown;
        // The free text's tab is the tab widget's own, in the third arena.
        if (button == &tabs.freeChatButton)
            continue;
        (*button)->OnClick().AddListener([owner, shown] {
            // Both handles are tested at the click, since the widget or the page may be gone by
            // then.
            if (owner && shown)
                owner->ActivateTab(*shown.Get());
        });
    }
    // The other five pages stay off, as their builders left them, so the popup starts with exactly
    // one page on.
    tabs.routineScrollView->SetActive(true);
}

}  // namespace game
