/*
 * Fills a chat list with ready-made lines and sends the one that is clicked. Initialize reads the
 * chosen collection from ChatRepository and instantiates one row per line under the list's own
 * object. Init keeps the line in _val and shows it, and OnPointerClick sends that same string, so
 * what is read is what is sent. The template and the collection have to be chosen before Start.
 */
#include "game/online_match/ListTextChat.h"

#include <stdexcept>
#include <utility>

#include "engine/di/Resolver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/front_end/PopupKit.h"
#include "game/online_match/ChatEmitManager.h"
#include "game/online_match/PopupChat.h"

namespace game {
namespace {
constexpr engine::Vec2 kRowSize{840, 120};
// Leaves 30 on either side of the 840 wide row.
constexpr engine::Vec2 kLineSize{780, 110};
constexpr float kLineFontSize = 42;
}  // namespace

engine::GameObject& ItemTextChat::BuildTemplate(engine::GameObject& parent) {
    engine::Image& back = PopupKit::AddImage(parent, "ItemTextChat", "ListRow", {}, kRowSize);
    back.SetRaycastTarget(true);
    engine::GameObject& object = back.GetGameObject();
    auto& item = object.AddComponent<ItemTextChat>();
    engine::Text& line = PopupKit::AddText(object, "Line", "", {0, -2}, kLineSize, kLineFontSize);
    // A long line gets smaller type rather than running out of the row.
    line.SetShrinkToFit(true);
    item.RtlTextMeshPro = engine::Ref<engine::Text>(line);
    return object;
}

void ItemTextChat::Inject(engine::Resolver& resolver) {
    popupChat = engine::Ref<PopupChat>(resolver.Resolve<PopupChat>());
    chatEmitManager = &resolver.Resolve<ChatEmitManager>();
}

void ItemTextChat::Init(std::string val) {
    // Stored before the text is looked up, so the row can still send its line when it has no text
    // component.
    _val = std::move(val);
    if (engine::Text* text = RtlTextMeshPro.Get())
        text->SetText(_val);
}

void ItemTextChat::OnPointerClick(const engine::PointerEventData&) {
    if (PopupChat* popup = popupChat.Get())
        popup->Close(true).Forget();
    chatEmitManager->EmitChat(_val, EChatType::Text);
}

void ListTextChat::Inject(engine::Resolver& resolver) {
    diContainer = resolver.GetInstantiator();
    chatRepository = &resolver.Resolve<ChatRepository>();
}

void ListTextChat::Start() {
    Initialize();
}

void ListTextChat::Initialize() {
    // Rows are appended without clearing old ones, so a second call would repeat the whole
    // collection. An empty collection gives no rows and no error.
    if (!itemTemplate)
        throw std::logic_error("ListTextChat has no item template");
    for (std::string& line : chatRepository->Get(currentCollectionNames)) {
        engine::GameObject& made = diContainer.Instantiate(itemTemplate, GetGameObject());
        made.SetActive(true);
        if (auto* item = made.GetComponent<ItemTextChat>())
            item->Init(std::move(line));
    }
}

}  // namespace game
