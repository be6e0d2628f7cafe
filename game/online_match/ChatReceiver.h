#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"

namespace game {

class MainThreadDispatcher;
class RegisterToChatEvent;

// Hears the opponent's chat lines for the match scene and shows each in the
// opponent's bubble.
class ChatReceiver final : public engine::Component, public engine::Injectable {
protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    // Application-wide, alive for the run.
    RegisterToChatEvent* registerToChatEvent = nullptr;
    MainThreadDispatcher* mainThreadDispatcher = nullptr;
};

}  // namespace game
