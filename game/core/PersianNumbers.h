#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

// Numbers as the interface writes them, so a text that shows a number takes it
// from the constant that decides it.
struct PersianNumbers {
    // In Persian digits: "۲۰" for 20.
    static std::string Digits(int value);

    // Spelled out, for the small counts the texts write in words: "پنج" for 5.
    // 0 to 10; a constant outside that fails where it is evaluated at compile time.
    static constexpr std::string_view Word(int value) {
        constexpr std::array<std::string_view, 11> kWords = {
            "صفر", "یک", "دو", "سه", "چهار", "پنج", "شش", "هفت", "هشت", "نه", "ده"};
        if (value < 0 || value >= static_cast<int>(kWords.size()))
            throw std::out_of_range("PersianNumbers::Word: no word for this number");
        return kWords[static_cast<std::size_t>(value)];
    }
};

}  // namespace game
