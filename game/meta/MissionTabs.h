#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// The tabs of the quest popup: pressing a tab shows its panel and hides the
// others. The panels' own lists hide every panel but the first once they are
// filled, so the tabs leave the panels alone until one is pressed.
class MissionTabs final : public engine::Component {
public:
    struct Tab {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::GameObject> panel;
    };

    // Scene data.
    std::vector<Tab> tabs;
    engine::Sprite activeSprite;
    engine::Sprite inactiveSprite;

    void Show(std::size_t index);

protected:
    void Start() override;

private:
    void Mark(std::size_t index);
};

}  // namespace game
