/*
 * Builds the offline level's two popups and gives the board's extra-word icon its behaviour. Each
 * popup builder creates the objects, attaches the components that run them and fills in their
 * references, so those components need not search for their parts. Parts that appear later, such
 * as the season prize, the quote and the prize button, are built at once but left inactive.
 * MakeExtraWordIcon works on an existing object and adds a collider, the opening behaviour and a
 * two-state animator driven by ExtraWordUiController.
 */
#include "game/word_game/OfflineLevelPopups.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/input/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Configs.h"
#include "game/core/Palette.h"
#include "game/front_end/PopupKit.h"
#include "game/word_game/BtnGetExtraWordPrize.h"
#include "game/word_game/BtnNextLevel.h"
#include "game/word_game/BtnOpenPopupExtraWord.h"
#include "game/word_game/ExtraWordIcon.h"
#include "game/word_game/ExtraWordUiController.h"
#include "game/word_game/OfflineVictoryPrize.h"
#include "game/word_game/PopupExtraWords.h"
#include "game/word_game/PopupOfflineVictory.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kIconSize{90, 90};
constexpr float kPrizeTextSize = 58;
constexpr float kHeadingSize = 64;

// An icon with its amount beside it, right to left: the text, then the icon.
engine::Text& AddAmount(engine::GameObject& parent, std::string name, std::string_view icon,
                        std::string text, float y) {
    // Positions are centres within the row: the icon covers x from -205 to -115 and the text box
    // from -100 to 200, so the two stay 15 units apart. Widening either one needs its centre moved
    // as well.
    engine::GameObject& row = PopupKit::AddRect(parent, std::move(name), {0, y}, {600, 110});
    PopupKit::AddImage(row, "Icon", icon, {-160, 0}, kIconSize);
    engine::Text& amount =
        PopupKit::AddText(row, "Amount", std::move(text), {50, 0}, {300, 110}, kPrizeTextSize);
    amount.SetWrap(false);
    return amount;
}

}  // namespace

// The overlay fills the screen behind the hull. Inside the hull, the prize view stacks three
// contents in one place: the level's prizes, the season's prizes and a quote. The first is active
// at the start, and OfflineVictoryPrize holds references to all three.
PopupOfflineVictory& OfflineLevelPopups::BuildVictoryPopup(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupOfflineVictory>(parent, "PopupOfflineVictory");
    engine::GameObject& root = popup.GetGameObject();
    root.GetTransform().SetSize(PopupKit::kScreen);

    engine::GameObject& overlay = PopupKit::AddRect(root, "Overlay", {}, PopupKit::kScreen);
    engine::Color shade = Palette::kShade;
    shade.a = 0.85f;
    overlay.AddComponent<engine::Image>().SetColor(shade);  // takes every press behind it

    engine::Image& panel = PopupKit::AddImage(root, "Hull", "PopupPanel", {}, kVictoryHullSize);
    panel.SetRaycastTarget(true);
    engine::GameObject& hull = panel.GetGameObject();
    // Centred on the hull's top edge, so half of its 170 units, 85, stands above the panel.
    PopupKit::AddImage(hull, "Header", "PopupHeader", {0, kVictoryHullSize.y / 2}, {640, 170});
    engine::Text& heading = PopupKit::AddText(hull, "Heading", "آفرین! مرحله تمام شد",
                                              {0, kVictoryHullSize.y / 2 + 6}, {600, 150}, 52);
    heading.SetColor(Palette::kCream);
    heading.SetOutline(4, Palette::kInk);
    heading.SetWrap(false);
    PopupKit::AddImage(hull, "Star", "Star", {0, 270}, {220, 220});

    engine::GameObject& view = PopupKit::AddRect(hull, "PrizeView", {0, -20}, {800, 420});
    auto& prize = view.AddComponent<OfflineVictoryPrize>();

    engine::GameObject& prizes = PopupKit::AddRect(view, "Prizes", {}, {800, 420});
    // The level's prizes are fixed in Configs, so their texts are final here; the season's amounts
    // below start empty and are reached through the references set on the prize component.
    AddAmount(prizes, "Zub", "Coin", std::to_string(Configs::OFFLINE_LEVEL_GOLD_PRIZE) + " پیوژ",
              60);
    AddAmount(prizes, "Xp", "XpStar", std::to_string(Configs::OFFLINE_LEVEL_XP_PRIZE) + " امتیاز",
              -70);

    engine::GameObject& season = PopupKit::AddRect(view, "CompletePrizes", {}, {800, 420});
    engine::Text& seasonTitle =
        PopupKit::AddText(season, "Heading", "جایزه فصل", {0, 140}, {700, 100}, kHeadingSize);
    seasonTitle.SetWrap(false);
    engine::Text& seasonZub = AddAmount(season, "Zub", "Coin", "", 20);
    engine::Text& seasonGem = AddAmount(season, "Gem", "Gem", "", -100);
    // Shares the view's centre and size with Prizes, so the two would overlap if both were active.
    season.SetActive(false);

    engine::Image& quoteBackground =
        PopupKit::AddImage(view, "QuoteBackground", "ListRow", {}, {780, 360});
    engine::Text& quote =
        PopupKit::AddText(quoteBackground.GetGameObject(), "Quote", "", {}, {700, 320}, 46);
    // The quote's text is a child of this background, so switching the one object shows or hides
    // both.
    quoteBackground.GetGameObject().SetActive(false);

    prize.Prizes = engine::Ref<engine::GameObject>(prizes);
    prize.CompletePrizes = engine::Ref<engine::GameObject>(season);
    prize.SeasonPrizeZub = engine::Ref<engine::Text>(seasonZub);
    prize.SeasonPrizeGem = engine::Ref<engine::Text>(seasonGem);
    prize.MotivationalQuoteBackground =
        engine::Ref<engine::GameObject>(quoteBackground.GetGameObject());
    prize.MotivationalQuote = engine::Ref<engine::Text>(quote);

    // Placed from the hull's bottom edge, so it keeps its distance from it when kVictoryHullSize
    // changes.
    engine::Button& next = PopupKit::AddTextButton(hull, "NextLevel", "SquareGreen", "مرحله بعد",
                                                   {0, -kVictoryHullSize.y / 2 + 150}, kButtonSize);
    next.GetGameObject().AddComponent<BtnNextLevel>();
    return popup;
}

// The popup component receives the slider, the count, the description and the prize button as
// references; the texts are empty until they are filled through those.
PopupExtraWords& OfflineLevelPopups::BuildExtraWordsPopup(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupExtraWords>(parent, "PopupExtraWords");
    engine::GameObject& hull =
        PopupKit::BuildFrame(popup, kExtraWordsHullSize, true, "کلمه‌های اضافه");
    PopupKit::AddImage(hull, "Icon", "ExtraWordIcon", {0, 200}, {170, 170});

    engine::Text& description = PopupKit::AddText(hull, "Description", "", {0, 30}, {740, 150}, 46);

    // The track carries both the back image and the slider, and the fill is a child of the same
    // 640 x 56 size, so a full bar covers the track exactly.
    engine::GameObject& track = PopupKit::AddRect(hull, "Progress", {0, -90}, {640, 56});
    auto& back = track.AddComponent<engine::Image>();
    back.SetSprite(PopupKit::LoadSprite(hull.GetRuntime(), "SliderBack"));
    engine::Image& fill = PopupKit::AddImage(track, "Fill", "SliderFillGold", {}, {640, 56});
    auto& slider = track.AddComponent<engine::Slider>();
    slider.SetFill(&fill.GetGameObject());
    // The bar fills from the right, in keeping with the Persian text around it.
    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    // The slider only displays progress; the player must not be able to drag it.
    slider.SetInteractable(false);
    engine::Text& count = PopupKit::AddText(hull, "Count", "", {0, -165}, {400, 80}, 50);
    count.SetWrap(false);

    engine::Button& prize =
        PopupKit::AddTextButton(hull, "GetPrize", "SquareGreen", "دریافت جایزه",
                                {0, -kExtraWordsHullSize.y / 2 + 100}, kButtonSize);
    // The button needs the popup it belongs to, so this reference is set as soon as the component
    // is added.
    prize.GetGameObject().AddComponent<BtnGetExtraWordPrize>().popupExtraWords =
        engine::Ref<PopupExtraWords>(popup);
    // Starts hidden; the popup gets hold of it through prizeBtn below.
    prize.GetGameObject().SetActive(false);

    popup.progress = engine::Ref<engine::Slider>(slider);
    popup.progressText = engine::Ref<engine::Text>(count);
    popup.description = engine::Ref<engine::Text>(description);
    popup.prizeBtn = engine::Ref<engine::GameObject>(prize.GetGameObject());
    return popup;
}

// Call it once, after the icon has its final size and place: the collider's box and the rest
// position are read here and not refreshed.
void OfflineLevelPopups::MakeExtraWordIcon(engine::GameObject& icon) {
    icon.AddComponent<ExtraWordIcon>();
    icon.AddComponent<engine::Collider2D>().SetBox(icon.GetTransform().Size());
    icon.AddComponent<BtnOpenPopupExtraWord>();

    auto& animator = icon.AddComponent<engine::Animator>();
    const engine::Ref<engine::GameObject> target(icon);
    // Both clips write positions based on this point, so moving the icon by other means is undone
    // at the next sample.
    const Vec2 rest = icon.GetTransform().LocalPosition();
    engine::AnimationClip idle{0.1f, true};
    // Writes the resting place and scale again on each sample, so a jump cut off in mid-air leaves
    // no offset or squash behind.
    idle.sample = [target, rest](float) {
        if (!target)
            return;
        target->GetTransform().SetLocalPosition(rest);
        target->GetTransform().SetLocalScale(1);
    };
    engine::AnimationClip jump{kIconJumpSeconds, true};
    // Hops and squashes on landing, over and over.
    jump.sample = [target, rest](float time) {
        if (!target)
            return;
        const float t = time / kIconJumpSeconds;
        // The hop goes 0, 1, 0 over the clip. At the start and end the icon is at rest height,
        // scaled 1.08 wide and 0.94 high; halfway it is 40 units up at its true shape. Both ends
        // match, so the loop has no visible jerk.
        const float hop = std::sin(t * engine::kPi);
        target->GetTransform().SetLocalPosition({rest.x, rest.y + 40 * hop});
        target->GetTransform().SetLocalScale({1 + 0.08f * (1 - hop), 1 - 0.06f * (1 - hop)});
    };
    animator.AddState(ExtraWordUiController::kIdle, idle);
    animator.AddState(ExtraWordUiController::kJump, jump);
    animator.SetDefaultState(ExtraWordUiController::kIdle);
    // The jump loops and has no exit transition, so it goes on until the idle trigger stops it.
    // Both triggers work from any state and share their state's name.
    animator.AddTriggerTransition(engine::Animator::kAnyState, ExtraWordUiController::kJump,
                                  ExtraWordUiController::kJump);
    animator.AddTriggerTransition(engine::Animator::kAnyState, ExtraWordUiController::kIdle,
                                  ExtraWordUiController::kIdle);
    // Added last because it is handed the finished animator, with its states and triggers in
    // place.
    icon.AddComponent<ExtraWordUiController>().SetAnimator(animator);
}

}  // namespace game
