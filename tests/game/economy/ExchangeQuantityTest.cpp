/*
 * Pins the limits of ExchangeQuantity at 270 coins a piece: a balance is compared with the price
 * of the whole quantity, and a refused step leaves the quantity as it was.
 */
#include <gtest/gtest.h>

#include "game/economy/ExchangeQuantity.h"

namespace game {
namespace {

ExchangeQuantity WithQuantity(int quantity) {
    ExchangeQuantity exchange;
    // The quantity is built up through AddOne itself, so the balance passed must cover every step;
    // 2^40 is far above the price of the few pieces used here.
    for (int i = 0; i < quantity; ++i)
        exchange.AddOne(1LL << 40);
    return exchange;
}

TEST(ExchangeQuantityTest, AddOneNeedsTheWholePriceOfOneMore) {
    struct Case {
        int quantity;
        long long balance;
        EExchangeResult result;
        int after;
    };
    // Each pair sits one coin apart around the limit. From quantity 1 the next piece needs 2 * 270
    // = 540 in total, so 539 is refused; comparing with the price of a single piece would let it
    // through.
    const Case cases[] = {
        {0, 269, EExchangeResult::NotEnoughForMore, 0},
        {0, 270, EExchangeResult::Done, 1},
        {1, 539, EExchangeResult::NotEnoughForMore, 1},
        {1, 540, EExchangeResult::Done, 2},
    };
    for (const Case& c : cases) {
        ExchangeQuantity exchange = WithQuantity(c.quantity);
        EXPECT_EQ(exchange.AddOne(c.balance), c.result) << c.balance;
        EXPECT_EQ(exchange.CurrentQuantity(), c.after) << c.balance;
        EXPECT_EQ(exchange.CalculatePrice(), c.after * 270LL);
    }
}

TEST(ExchangeQuantityTest, ReduceOneStopsAtZero) {
    ExchangeQuantity exchange = WithQuantity(1);
    EXPECT_EQ(exchange.ReduceOne(), EExchangeResult::Done);
    EXPECT_EQ(exchange.ReduceOne(), EExchangeResult::CannotGetNegative);
    EXPECT_EQ(exchange.CurrentQuantity(), 0);
}

TEST(ExchangeQuantityTest, ExchangeChecksZeroFirstThenTheBalance) {
    struct Case {
        int quantity;
        long long balance;
        EExchangeResult result;
    };
    // A quantity of 0 costs nothing, so a balance check alone would accept it; the zero check has
    // to answer first. Two pieces cost 540, and a balance of exactly 540 is enough.
    const Case cases[] = {
        {0, 0, EExchangeResult::CannotBeZero},    {0, 100000, EExchangeResult::CannotBeZero},
        {2, 539, EExchangeResult::NotEnoughCoin}, {2, 540, EExchangeResult::Done},
        {2, 600, EExchangeResult::Done},
    };
    for (const Case& c : cases) {
        const ExchangeQuantity exchange = WithQuantity(c.quantity);
        EXPECT_EQ(exchange.CheckExchange(c.balance), c.result)
            << c.quantity << " gems for " << c.balance;
    }
}

}  // namespace
}  // namespace game
