#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace game {

// On a tab of the chat popup: the tab whose page shows keeps its colours, the
// others are greyed. It follows the page, whoever switched it.
class ChatTabMark final : public engine::Component {
public:
    engine::Ref<engine::GameObject> page;  // scene data

protected:
    void Update() override;
};

}  // namespace game
