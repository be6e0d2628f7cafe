#pragma once

#include "engine/runtime/Ref.h"
#include "game/core/SingletonExistingMono.h"

namespace game {

class ChatReceiveCloudController;

// The match's two chat bubbles: the player's own and the opponent's.
class ChatReceiveCloudManager final : public SingletonExistingMono<ChatReceiveCloudManager> {
public:
    // Scene data.
    engine::Ref<ChatReceiveCloudController> own;
    engine::Ref<ChatReceiveCloudController> opponent;
};

}  // namespace game
