#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/EventHandler.h"

namespace engine {
class Text;
}

namespace game {

class GemManager;
class ZubManager;

// The main-currency balance on screen: read each time the widget is enabled,
// then followed through "OnCoinChanged" (the bus refuses the same handler
// twice and drops it when the scene unloads).
class UiSyncCoin final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Text> _text;

    void UpdateValue(const EventArg& newValue);

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnEnable() override;

private:
    engine::Ref<ZubManager> zubManager_;  // application-wide, outlives the scene
};

// The gem balance on screen: read once when the widget starts, then followed
// through "OnKeyChanged".
class UiSyncKey final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Text> _text;

    void UpdateValue(const EventArg& newValue);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Ref<GemManager> gemManager_;
};

}  // namespace game
