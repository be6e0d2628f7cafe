#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// A notice shown at the first main-menu visit of each run; its exit button
// quits the game, its close button lets the start-up chain go on.
class PopupVpn final : public BasePopup {
public:
    static constexpr const char* kText =
        "اگر فیلترشکن روشن است، آن را خاموش کنید تا بازی آنلاین بی‌دردسر "
        "اجرا "
        "شود.";
    static constexpr const char* kExit = "خروج از بازی";

    engine::Ref<engine::Button> exitButton;  // scene data

    // Shared by every instance for the whole run; false at its start.
    static bool& IsShown();

    static PopupVpn& Build(engine::GameObject& parent);

    // Opens only the first time in the run.
    void Open() override;

protected:
    void Start() override;
};

}  // namespace game
