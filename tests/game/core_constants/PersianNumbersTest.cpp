/*
 * Checks that numbers are written with Persian digits and that counts up to ten have Persian
 * words, several of them byte for byte because similar Arabic letters look alike.
 */
#include "game/core/PersianNumbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

TEST(PersianNumbersTest, DigitsAreTheExtendedArabicIndicOnes) {
    EXPECT_EQ(PersianNumbers::Digits(20), "\xdb\xb2\xdb\xb0");  // ۲۰
    EXPECT_EQ(PersianNumbers::Digits(0), "\xdb\xb0");
    EXPECT_EQ(PersianNumbers::Digits(1234567890), "۱۲۳۴۵۶۷۸۹۰");
    // The minus sign stays ASCII; only the digit is replaced.
    EXPECT_EQ(PersianNumbers::Digits(-5), "-۵");
}

TEST(PersianNumbersTest, SmallCountsAreSpelledOutWithPersianLetters) {
    EXPECT_EQ(PersianNumbers::Word(5), "\xd9\xbe\xd9\x86\xd8\xac");  // پنج
    EXPECT_EQ(PersianNumbers::Word(1), "\xdb\x8c\xda\xa9");          // Persian yeh and keheh
    EXPECT_EQ(PersianNumbers::Word(10), "ده");
    // Just past the last word the call throws and returns no fallback text.
    EXPECT_THROW(PersianNumbers::Word(11), std::out_of_range);
    EXPECT_THROW(PersianNumbers::Word(-1), std::out_of_range);
}

}  // namespace
}  // namespace game
