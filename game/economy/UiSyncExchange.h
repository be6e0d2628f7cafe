#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The exchange popup's two numbers, redrawn on every change of the quantity;
// neither draws anything before the first change.
class UiSyncExchangeQuantity : public engine::Component {
public:
    engine::Ref<engine::Text> text;

protected:
    void Start() override;

private:
    void Sync();
};

class UiSyncExchangePrice : public engine::Component {
public:
    engine::Ref<engine::Text> text;

protected:
    void Start() override;

private:
    void Sync();
};

}  // namespace game
