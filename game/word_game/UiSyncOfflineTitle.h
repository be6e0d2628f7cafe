#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The level's title, "مرحله شماره " and the chosen level's number.
class UiSyncOfflineTitle : public engine::Component {
public:
    static constexpr const char* kPrefix = "مرحله شماره ";

    engine::Ref<engine::Text> title;

protected:
    void Start() override;
};

}  // namespace game
