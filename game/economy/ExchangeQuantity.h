#pragma once

namespace game {

// What a press on the exchange's controls came to.
enum class EExchangeResult {
    Done,
    NotEnoughForMore,   // one more gem would cost more than the balance
    CannotGetNegative,  // fewer than none
    CannotBeZero,       // exchanging nothing
    NotEnoughCoin,      // the chosen gems cost more than the balance
};

// The gem exchange's chosen quantity and its rules against a balance of the
// main currency; the exchange component adds the messages, wallets and sounds.
class ExchangeQuantity {
public:
    static constexpr int ExchangeRate = 270;

    int CurrentQuantity() const { return currentQuantity_; }
    // Main currency for the chosen gems.
    long long CalculatePrice() const { return Price(currentQuantity_); }

    EExchangeResult AddOne(long long balance) {
        if (balance < Price(currentQuantity_ + 1LL))
            return EExchangeResult::NotEnoughForMore;
        ++currentQuantity_;
        return EExchangeResult::Done;
    }
    EExchangeResult ReduceOne() {
        if (currentQuantity_ <= 0)
            return EExchangeResult::CannotGetNegative;
        --currentQuantity_;
        return EExchangeResult::Done;
    }
    // Whether the chosen gems may be bought now; the caller then charges
    // CalculatePrice, credits the gems and calls Reset.
    EExchangeResult CheckExchange(long long balance) const {
        if (currentQuantity_ == 0)
            return EExchangeResult::CannotBeZero;
        if (balance < CalculatePrice())
            return EExchangeResult::NotEnoughCoin;
        return EExchangeResult::Done;
    }
    void Reset() { currentQuantity_ = 0; }

private:
    static constexpr long long Price(long long quantity) { return quantity * ExchangeRate; }

    int currentQuantity_ = 0;
};

}  // namespace game
