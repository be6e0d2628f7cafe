#include "game/online_match/ChatReceiver.h"

#include <optional>
#include <string>

#include "engine/di/Resolver.h"
#include "game/core/GameMode.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/server/ChatLine.h"
#include "game/core/server/RegisterToChatEvent.h"
#include "game/online_match/ChatReceiveCloudController.h"
#include "game/online_match/ChatReceiveCloudManager.h"

namespace game {

void ChatReceiver::Inject(engine::Resolver& resolver) {
    registerToChatEvent = &resolver.Resolve<RegisterToChatEvent>();
    mainThreadDispatcher = &resolver.Resolve<MainThreadDispatcher>();
}

void ChatReceiver::Start() {
    if (GameMode::IsOffline())
        return;
    // Called off the main thread, and possibly after this scene is gone: it
    // parses and queues; the bubble is looked up on the main thread.
    MainThreadDispatcher* dispatcher = mainThreadDispatcher;
    registerToChatEvent->Invoke([dispatcher](std::string received) {
        std::optional<ChatLine> line = ChatLine::Parse(received);
        if (!line)
            return;
        dispatcher->Enqueue([line = std::move(*line)] {
            ChatReceiveCloudManager* clouds = ChatReceiveCloudManager::Ins();
            if (ChatReceiveCloudController* opponent = clouds ? clouds->opponent.Get() : nullptr)
                opponent->ShowNow(line.content, line.type);
        });
    });
}

}  // namespace game
