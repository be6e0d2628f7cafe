#pragma once

namespace game {

// What the core framework asks of the main-currency wallet, which lives above
// it: add to the balance (which the wallet saves and announces).
class IMainCurrencyWallet {
public:
    virtual ~IMainCurrencyWallet() = default;
    virtual void Add(int amount) = 0;
};

}  // namespace game
