#pragma once

#include <string_view>

#include "game/front_end/PopupBase.h"

namespace engine {
class TemplateRegistry;
}

namespace game {

// The friends popup; it has only the base behaviour.
class PopupFriend final : public PopupBase<PopupFriend> {
public:
    static constexpr std::string_view TypeName = "PopupFriend";
};

// The stored templates of the on-demand popups.
void RegisterPopupTemplates(engine::TemplateRegistry& templates);

}  // namespace game
