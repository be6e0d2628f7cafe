/*
 * Connects tab buttons to their panels and keeps the sprites in step with the choice. Start adds
 * the listeners and marks the first tab; a press goes through Show, which switches the panels and
 * then calls Mark.
 */
#include "game/meta/MissionTabs.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void MissionTabs::Start() {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (engine::Button* button = tabs[i].button.Get()) {
            // Holds a Ref, not a bare pointer, so a press after the component is gone does
            // nothing.
            button->OnClick().AddListener([self = engine::Ref<MissionTabs>(this), i] {
                if (MissionTabs* owner = self.Get())
                    owner->Show(i);
            });
        }
    }
    Mark(0);
}

void MissionTabs::Show(std::size_t index) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // An index past the last tab would hide every panel and mark no tab.
        if (engine::GameObject* panel = tabs[i].panel.Get())
            panel->SetActive(i == index);
    }
    Mark(index);
}

void MissionTabs::Mark(std::size_t index) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (engine::Image* image = tabs[i].image.Get())
            image->SetSprite(i == index ? activeSprite : inactiveSprite);
    }
}

}  // namespace game
