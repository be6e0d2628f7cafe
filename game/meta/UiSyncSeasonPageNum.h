#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/EventHandler.h"

namespace engine {
class Text;
}

namespace game {

// The map's season label: shows the text of each "OnSeasonNumberChangeInUi";
// nothing raises that key yet, so it keeps the text it was made with.
class UiSyncSeasonPageNum : public engine::Component {
public:
    engine::Ref<engine::Text> text;  // scene data

protected:
    void Awake() override;

private:
    void Show(const EventArg& arg);
};

}  // namespace game
