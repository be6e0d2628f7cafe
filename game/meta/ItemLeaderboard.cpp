/*
 * Builds the template of a leaderboard row and fills the rows made from it. BuildTemplate leaves
 * the row, its cups and the own-row overlay inactive. Init writes the name and score, awaits the
 * avatar, and only then shows the row and sets its title and rank. Because Init touches the row
 * again after that wait, the row has to stay alive until the task ends, or the task has to be
 * stopped first.
 */
#include "game/meta/ItemLeaderboard.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/economy/SpriteLoader.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/RowLayout.h"

namespace game {

namespace {
constexpr engine::Vec2 kRowSize{860, 160};
constexpr engine::Vec2 kRankPosition{370, 0};
constexpr engine::Vec2 kRankSize{90, 90};
constexpr float kRankFontSize = 48;
constexpr engine::Vec2 kAvatarPosition{245, 0};
constexpr float kAvatarSize = 124;
constexpr engine::Vec2 kNamePosition{-50, 28};
constexpr engine::Vec2 kNameSize{420, 64};
constexpr float kNameFontSize = 44;
constexpr engine::Vec2 kTitlePosition{-50, -36};
constexpr engine::Vec2 kTitleSize{420, 50};
constexpr float kTitleFontSize = 34;
constexpr engine::Vec2 kScorePosition{-330, 0};
constexpr engine::Vec2 kScoreSize{150, 90};
constexpr float kScoreFontSize = 52;
constexpr float kOwnRowAlpha = 0.45f;

// Accepts null, so Init can pass in the result of Get() without testing it.
void ShowOnly(engine::Image* image, bool shown) {
    if (image != nullptr)
        image->GetGameObject().SetActive(shown);
}
}  // namespace

engine::GameObject& ItemLeaderboard::BuildTemplate(engine::GameObject& parent) {
    engine::Image& back = PopupKit::AddImage(parent, "ItemLeaderboard", "ListRow", {}, kRowSize);
    engine::GameObject& object = back.GetGameObject();
    auto& item = object.AddComponent<ItemLeaderboard>();

    // Under everything else, so the own row's tint leaves the texts as they are.
    engine::Image& overlay = PopupKit::AddImage(object, "IsYou", "ListRow", {}, kRowSize);
    overlay.SetColor(Palette::WithAlpha(Palette::kSun, kOwnRowAlpha));
    overlay.GetGameObject().SetActive(false);
    item.isYouOverlay = &overlay;

    engine::Text& rankText =
        RowLayout::AddLabel(object, "Rank", kRankPosition, kRankSize, kRankFontSize);
    item.rank = &rankText;
    // The cups share the rank number's position and size and start hidden; Init shows at most one
    // of them.
    const auto cup = [&](const char* name, const char* sprite) {
        engine::Image& image = PopupKit::AddImage(object, name, sprite, kRankPosition, kRankSize);
        image.SetPreserveAspect(true);
        image.GetGameObject().SetActive(false);
        return &image;
    };
    item.goldCup = cup("GoldCup", "CupGold");
    item.silverCup = cup("SilverCup", "CupSilver");
    item.cooperCup = cup("CopperCup", "CupCopper");

    // Its sprite comes with Init.
    auto& face = PopupKit::AddRect(object, "Avatar", kAvatarPosition, {kAvatarSize, kAvatarSize})
                     .AddComponent<engine::Image>();
    face.SetRaycastTarget(false);
    // Keeps a face that is not square from being stretched into the 124 by 124 box.
    face.SetPreserveAspect(true);
    item.avatar = &face;

    engine::Text& name =
        PopupKit::AddText(object, "UserName", "", kNamePosition, kNameSize, kNameFontSize);
    name.SetAlignment(engine::TextAlignment::Right);
    // The name stays on one line, as the honour title has its own line just below.
    name.SetWrap(false);
    item.userName = &name;
    engine::Text& title =
        PopupKit::AddText(object, "GloryHallName", "", kTitlePosition, kTitleSize, kTitleFontSize);
    title.SetAlignment(engine::TextAlignment::Right);
    title.SetWrap(false);
    title.SetColor(Palette::kForest);
    item.gloryHallName = &title;
    item.onlinePlay =
        &RowLayout::AddLabel(object, "OnlinePlay", kScorePosition, kScoreSize, kScoreFontSize);

    object.SetActive(false);
    return object;
}

// The strings are taken by value because the title is still needed after the wait, when the
// caller's original may be gone.
engine::Task<> ItemLeaderboard::Init(int index, std::string displayName, std::string avatarKey,
                                     int score, bool isOwn, std::string title) {
    if (engine::Text* text = userName.Get())
        text->SetText(displayName);
    if (engine::Text* text = onlinePlay.Get())
        text->SetText(std::to_string(score));
    auto load = SpriteLoader::LoadAvatar(std::move(avatarKey), false);
    engine::Sprite face = co_await std::move(load);
    if (engine::Image* image = avatar.Get())
        image->SetSprite(std::move(face));
    ShowOnly(isYouOverlay.Get(), isOwn);
    // The row is activated before its title and rank are written, but nothing suspends from here
    // on, so they appear together.
    GetGameObject().SetActive(true);
    // An empty title leaves the label as it is, which on a new row is the template's empty text.
    if (engine::Text* text = gloryHallName.Get(); text != nullptr && !title.empty())
        text->SetText(title);
    // The first three have their cup in place of the number.
    const bool cupped = index >= 1 && index <= 3;
    // Rank 2 gets an empty number and the silver cup; rank 4 gets "4" and no cup. An index below 1
    // would also show as a plain number.
    if (engine::Text* text = rank.Get())
        text->SetText(cupped ? std::string() : std::to_string(index));
    // All three cups are set on each call, so calling Init again with another rank also hides the
    // earlier cup.
    ShowOnly(goldCup.Get(), index == 1);
    ShowOnly(silverCup.Get(), index == 2);
    ShowOnly(cooperCup.Get(), index == 3);
}

}  // namespace game
