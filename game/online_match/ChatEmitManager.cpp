/*
 * Routes an outgoing chat line first to the player's own bubble, then, against a person, formats
 * it and sends it.
 */
#include "game/online_match/ChatEmitManager.h"

#include <stdexcept>

#include "game/core/server/SendChat.h"
#include "game/online_match/BotManager.h"
#include "game/online_match/ChatReceiveCloudController.h"
#include "game/online_match/ChatReceiveCloudManager.h"

namespace game {

void ChatEmitManager::EmitChat(const std::string& message, EChatType type) {
    // Without a bubble manager or an own bubble only the display is skipped; the line still goes
    // on to the steps below.
    if (ChatReceiveCloudManager* clouds = ChatReceiveCloudManager::Ins()) {
        if (ChatReceiveCloudController* own = clouds->own.Get())
            own->Show(message, type);
    }
    if (botManager->IsPlayWithBot)
        return;
    if (type != EChatType::Emoji && type != EChatType::Text)
        throw std::invalid_argument("type");
    // Not waited for: a line the relay refuses is logged there.
    sendChat->Invoke(ChatLine{type, message}.Format()).Forget();
}

}  // namespace game
