/*
 * Builds the emoji grid of the chat popup and sends the emoji that is clicked. When the list
 * wakes, LoadEmojies walks the catalogue, opens a row whenever the last is full and instantiates
 * the item template into it, then Init gives the item its sprite and name. A click starts closing
 * the popup and passes the stored name to ChatEmitManager. The parent and the template have to be
 * set before the list wakes.
 */
#include "game/online_match/ListEmoji.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/di/Resolver.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/Palette.h"
#include "game/front_end/PopupKit.h"
#include "game/online_match/ChatEmitManager.h"
#include "game/online_match/EmojiSprites.h"
#include "game/online_match/PopupChat.h"

namespace game {
namespace {
constexpr engine::Vec2 kItemSize{180, 180};
constexpr engine::Vec2 kFaceSize{140, 140};
// Four items of 180 with three gaps of 30 take 810, which leaves 30 to spare in the row.
constexpr float kRowWidth = 840;
}  // namespace

engine::GameObject& ItemEmoji::BuildTemplate(engine::GameObject& parent) {
    engine::GameObject& object = PopupKit::AddRect(parent, "ItemEmoji", {}, kItemSize);
    auto& back = object.AddComponent<engine::Image>();
    back.SetColor(Palette::WithAlpha(Palette::kCream, 0.9f));
    // Half the height, 90 on a 180 square, rounds the back into a circle.
    back.SetCornerRadius(0.5f * kItemSize.y);
    back.SetRaycastTarget(true);
    auto& item = object.AddComponent<ItemEmoji>();
    auto& face = PopupKit::AddRect(object, "Emoji", {}, kFaceSize).AddComponent<engine::Image>();
    face.SetPreserveAspect(true);
    // The back alone takes presses, so a click lands on the object that carries ItemEmoji.
    face.SetRaycastTarget(false);
    item.image = engine::Ref<engine::Image>(face);
    return object;
}

void ItemEmoji::Inject(engine::Resolver& resolver) {
    popupChat = engine::Ref<PopupChat>(resolver.Resolve<PopupChat>());
    chatEmitManager = &resolver.Resolve<ChatEmitManager>();
}

void ItemEmoji::Init(const engine::Sprite& sprite, std::string name) {
    if (engine::Image* face = image.Get())
        face->SetSprite(sprite);
    textContent = std::move(name);
}

void ItemEmoji::OnPointerClick(const engine::PointerEventData&) {
    if (PopupChat* popup = popupChat.Get())
        popup->Close(true).Forget();
    // The close is not awaited, so the emoji is sent without waiting for the popup to finish
    // closing.
    chatEmitManager->EmitChat(textContent, EChatType::Emoji);
}

void ListEmoji::Inject(engine::Resolver& resolver) {
    diContainer = resolver.GetInstantiator();
}

void ListEmoji::Awake() {
    LoadEmojies();
}

void ListEmoji::LoadEmojies() {
    engine::GameObject* under = parent.Get();
    // Missing wiring throws before any row is made.
    if (under == nullptr || !itemTemplate)
        throw std::logic_error("ListEmoji has no parent or no item template");
    engine::GameObject* row = nullptr;
    // Starting at a full count makes the first emoji open a row, and an empty catalogue make none.
    // Ten emoji give rows of 4, 4 and 2.
    int inRow = kPerRow;
    for (EmojiSprites::Emoji& emoji : EmojiSprites::All(GetRuntime())) {
        if (inRow == kPerRow) {
            row = &NewRow(*under);
            inRow = 0;
        }
        engine::GameObject& made = diContainer.Instantiate(itemTemplate, *row);
        made.SetActive(true);
        if (auto* item = made.GetComponent<ItemEmoji>())
            item->Init(emoji.sprite, std::move(emoji.name));
        ++inRow;
    }
}

engine::GameObject& ListEmoji::NewRow(engine::GameObject& under) {
    engine::GameObject& row = PopupKit::AddRect(under, "Row", {}, {kRowWidth, kRowHeight});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(kSpacing);
    layout.SetChildAlignment(engine::ChildAlignment::MiddleCenter);
    return row;
}

}  // namespace game
