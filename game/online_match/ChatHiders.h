#pragma once

#include "engine/runtime/Component.h"

namespace game {

// On the free-text part of the chat popup: only the third arena has it.
class CustomChatHider final : public engine::Component {
protected:
    void Awake() override;
};

// On the set-line part of the chat popup: the third arena has none.
class TemplateChatHider final : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace game
