#pragma once

#include <string_view>

#include "engine/runtime/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// Invites a friend: shares a line and the game's store link.
class BtnShareGame final : public engine::Component, public engine::PointerDownHandler {
public:
    static constexpr std::string_view kInvitation =
        "سلام خوبی؟ پیوژ رو بازی کردی؟ از اینجا نصبش کن بیا آنلاین بازی کنیم";

    void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace game
