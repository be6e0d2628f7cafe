/*
 * Lets a test use the match scene's chat through one MatchRig and read back what the player would
 * see and hear. Actions such as OpenPopup and ShowTab also step the phone, so the getters called
 * afterwards see the result. No chat object is kept between calls: lookups go afresh to the loaded
 * scene, the containers or ChatReceiveCloudManager::Ins(). The view does not make its phone the
 * current runtime itself, so with several phones the caller does that first.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/TabSetActive.h"
#include "game/online_match/BtnReportChatAbuse.h"
#include "game/online_match/ChatReceiveCloudController.h"
#include "game/online_match/ChatReceiveCloudManager.h"
#include "game/online_match/ListEmoji.h"
#include "game/online_match/ListTextChat.h"
#include "game/online_match/PopupChat.h"
#include "game/online_match/PremiumChatWidgets.h"
#include "game/persistence/ChatRepository.h"
#include "tests/game/online_match/MatchRig.h"

namespace game::testing {

// The chat of one phone's match scene as the player meets it; the phone
// steps as the current game runtime.
class ChatView {
public:
    static constexpr engine::Vec2 kChatButton{430, -820};
    static constexpr engine::Vec2 kReportButton{-155, 570};

    explicit ChatView(MatchRig& phone) : phone(phone) {}

    ChatReceiveCloudController& Own() { return *ChatReceiveCloudManager::Ins()->own.Get(); }
    ChatReceiveCloudController& Opponent() {
        return *ChatReceiveCloudManager::Ins()->opponent.Get();
    }
    static float Alpha(ChatReceiveCloudController& bubble) { return bubble.canvasGroup->Alpha(); }
    // An inactive text object reads as an empty string, so text left in a hidden bubble is not
    // taken for a shown line.
    static std::string TextOf(ChatReceiveCloudController& bubble) {
        return bubble.textMeshPro->GetGameObject().ActiveSelf() ? bubble.textMeshPro->GetText()
                                                                : std::string();
    }
    // The image must be active, and its sprite path need only contain the name plus ".svg", so
    // callers leave out the folder.
    static bool ShowsEmoji(ChatReceiveCloudController& bubble, const std::string& name) {
        const engine::Image& image = *bubble.emoji;
        return image.GetGameObject().ActiveSelf() &&
               image.GetSprite().Path().find(name + ".svg") != std::string::npos;
    }
    // The report button is reached through the opponent's bubble, not through the player's own.
    BtnReportChatAbuse& Report() { return *Opponent().btnReportChatAbuse.Get(); }
    bool ReportShown() { return Report().GetGameObject().ActiveSelf(); }

    PopupChat& Popup() { return phone.Scene().Resolve<PopupChat>(); }
    // A tap on the scene's chat button, then the window's bounce.
    void OpenPopup() {
        phone.test.Tap(kChatButton);
        phone.test.Advance(1);
    }
    TabSetActive& Tabs() { return *phone.runtime.FindObjectOfType<TabSetActive>(true); }
    // Several lists can exist at once, one per tab for example, so lists are filtered by
    // collection first and then matched to their items.
    std::vector<ItemTextChat*> Lines(ECollectionNames collection) {
        std::vector<ItemTextChat*> items;
        for (ListTextChat* list : phone.runtime.FindObjectsOfType<ListTextChat>(true)) {
            if (list->currentCollectionNames != collection)
                continue;
            for (ItemTextChat* item : phone.runtime.FindObjectsOfType<ItemTextChat>(true)) {
                // Compares addresses of game objects: an item counts only as a direct child of the
                // list, which keeps apart lines that belong to other lists.
                if (&item->GetGameObject().GetTransform().Parent()->Owner() ==
                    &list->GetGameObject())
                    items.push_back(item);
            }
        }
        return items;
    }
    std::vector<ItemEmoji*> Emoji() { return phone.runtime.FindObjectsOfType<ItemEmoji>(true); }
    // The caller picks the tab by pointer to member. The click event is invoked directly, so no
    // screen position is involved.
    void ShowTab(engine::Ref<engine::Button> TabSetActive::*button) {
        (Tabs().*button)->OnClick().Invoke();
        phone.test.StepFrames(2);
    }
    UiOverlayPremiumChat& Overlay() {
        return *phone.runtime.FindObjectOfType<UiOverlayPremiumChat>(true);
    }
    bool OverlayShown() { return Overlay().overlay->ActiveSelf(); }

    // Pass the history size noted before an action to get just the clips it added: from 3 with
    // five entries gives entries 3 and 4.
    std::vector<std::string> Sounds(std::size_t from) {
        std::vector<std::string> clips;
        const auto& history = phone.test.audio().History();
        for (std::size_t i = from; i < history.size(); ++i)
            clips.push_back(history[i].clip);
        return clips;
    }
    std::string Message() { return phone.Project().Resolve<PopupMessage>().messageText->GetText(); }
    // front() needs a collection with at least one line; MatchRig's constructor waits for the chat
    // collections to load.
    std::string FirstLine(ECollectionNames collection = ECollectionNames::ChatDialogueRoutine) {
        return phone.Project().Resolve<ChatRepository>().Get(collection).front();
    }

private:
    // Held by reference, so the rig must outlive the view.
    MatchRig& phone;
};

}  // namespace game::testing
