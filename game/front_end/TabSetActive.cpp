/*
 * Sets up the chat tabs once at Start from the selected arena's index, and offers the tab
 * switching and list sizes used afterwards. The SetShown helpers skip empty references, so a scene
 * may leave out buttons or views.
 */
#include "game/front_end/TabSetActive.h"

#include <initializer_list>

#include "engine/runtime/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/SelectedArenaIndex.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get())
        b->GetGameObject().SetActive(shown);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

}  // namespace

void TabSetActive::Start() {
    const int arena = SelectedArenaIndex::Ins().Index;
    // An index other than 1, 2 or 3 leaves everything as the scene has it.
    if (arena == 1 || arena == 2) {
        // The list holds pointers, so the loop reads the members themselves and copies no
        // references.
        for (const auto* button :
             {&routineButton, &emojiButton, &argumentButton, &lootiButton, &literaryButton})
            SetShown(*button, true);
        SetShown(freeChatButton, false);
    } else if (arena == 3) {
        SetShown(freeChatButton, true);
        SetShown(emojiButton, true);
        for (const auto* button : {&routineButton, &argumentButton, &lootiButton, &literaryButton})
            SetShown(*button, false);
        if (engine::Button* freeChat = freeChatButton.Get()) {
            // The listener holds a Ref and not this, so a click after the component is gone does
            // nothing.
            const engine::Ref<TabSetActive> self(this);
            // Listeners already on the button go first, so that those set from code don't run
            // beside the new one.
            freeChat->OnClick().RemoveAllListeners();
            freeChat->OnClick().AddListener([self] {
                if (TabSetActive* tabsOwner = self.Get())
                    tabsOwner->ShowOnlyFreeChat();
            });
        }
        // Called directly as well, so that the free chat is in view before the first click.
        ShowOnlyFreeChat();
        Shrink();
    }
}

void TabSetActive::ShowOnlyFreeChat() {
    // Hides all six views, the free chat included, and then shows that one again, so the result
    // doesn't depend on which was open.
    for (const auto* view : {&freeChatScrollView, &routineScrollView, &emojiScrollView,
                             &argumentScrollView, &lootiScrollView, &literaryScrollView})
        SetShown(*view, false);
    SetShown(freeChatScrollView, true);
}

void TabSetActive::ActivateTab(engine::GameObject& tab) {
    // The given tab is shown last because it may itself be in the list just hidden.
    for (const engine::Ref<engine::GameObject>& each : tabs)
        SetShown(each, false);
    tab.SetActive(true);
}

void TabSetActive::Shrink() {
    Resize(kShrunkHeight, kShrunkPosition);
}

void TabSetActive::ExpandSize() {
    Resize(kExpandedHeight, kExpandedPosition);
}

void TabSetActive::Resize(float height, engine::Vec2 position) {
    engine::GameObject* rect = content.Get();
    if (rect == nullptr)
        return;
    engine::Transform& transform = rect->GetTransform();
    // Only the height changes: a content 900 wide becomes 900 by 603 when shrunk and 900 by 1060
    // when expanded.
    transform.SetSize({transform.Size().x, height});
    transform.SetLocalPosition(position);
}

}  // namespace game
