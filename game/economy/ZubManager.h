#pragma once

#include <string_view>

#include "engine/tasks/Task.h"
#include "game/core/IMainCurrencyWallet.h"
#include "game/economy/Wallet.h"

namespace game {

// The main-currency wallet (پیوژ on screen).
class ZubManager final : public Wallet, public IMainCurrencyWallet {
public:
    static constexpr std::string_view prefKey = "zub";
    static constexpr int kDefaultBalance = 100;

    ZubManager();

    using Wallet::Add;
    void Add(int value) override { Wallet::Add(value); }
    bool HasEnough(double value) const { return Covers(value); }
    // The first load, started when the component wakes.
    engine::Task<> LoadFromPrefs() { return LoadBalance(); }

protected:
    void Awake() override { StartLoad(); }
};

}  // namespace game
