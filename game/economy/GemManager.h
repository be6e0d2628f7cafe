#pragma once

#include <string_view>

#include "engine/tasks/Task.h"
#include "game/economy/Wallet.h"

namespace game {

// The gem wallet ("الماس" on screen; its event and widget speak of keys).
class GemManager final : public Wallet {
public:
    static constexpr std::string_view prefKey = "gem";
    static constexpr int kDefaultBalance = 8;

    GemManager();

    bool Has(double quantity) const { return Covers(quantity); }
    // The first load, started when the component wakes.
    engine::Task<> Load() { return LoadBalance(); }

protected:
    void Awake() override { StartLoad(); }
};

}  // namespace game
