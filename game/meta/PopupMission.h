#pragma once

#include "game/front_end/BasePopup.h"

namespace engine {
class GameObject;
}

namespace game {

// The quest popup of the main menu: the daily quests, the general quests and the
// glory hall, each under its tab. Only the base popup's behaviour; the lists and
// rows inside do the work.
class PopupMission final : public BasePopup {
public:
    // Tab labels, in order from the right.
    static constexpr const char* kDailyTab = "روزانه";
    static constexpr const char* kGeneralTab = "ماموریت‌ها";
    static constexpr const char* kGloryHallTab = "تالار افتخار";

    // The popup with its three lists, on a new inactive object under the parent (a
    // scene's popup canvas).
    static PopupMission& Build(engine::GameObject& parent);
};

}  // namespace game
