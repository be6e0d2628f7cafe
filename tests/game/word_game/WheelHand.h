#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Camera2D.h"
#include "engine/runtime/Runtime.h"
#include "game/word_game/LetterFolding.h"
#include "game/word_game/Pan.h"
#include "game/word_game/TextPreview.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {

// The player's hand on the wheel of the level on screen, for rigs that play it.
struct WheelHand {
    engine::testing::TestRuntime& test;

    // Slot j of the wheel on the screen.
    engine::Vec2 SlotOnScreen(int slot) const {
        engine::Runtime& runtime = test.runtime();
        const Pan& pan = *runtime.FindObjectOfType<Pan>();
        return engine::Camera2D::Main(runtime)->WorldToScreen(
            pan.letterPositions.at(static_cast<std::size_t>(slot)));
    }
    // Slots of the wheel, in order, that spell the answer (folded, as the wheel shows it).
    static std::vector<int> SlotsSpelling(const std::u32string& answer) {
        const std::u32string letters = TextPreview::word();
        std::vector<bool> used(letters.size(), false);
        std::vector<int> slots;
        for (const char32_t letter : LetterFolding::Fold(answer)) {
            for (std::size_t j = 0; j < letters.size(); ++j) {
                if (!used[j] && letters[j] == letter) {
                    used[j] = true;
                    slots.push_back(static_cast<int>(j));
                    break;
                }
            }
        }
        EXPECT_EQ(slots.size(), answer.size()) << "the wheel cannot spell an answer";
        return slots;
    }
    // A finger down on the first slot, over the others, and up on the last unless held.
    void Swipe(const std::vector<int>& slots, bool release = true) const {
        test.PointerDown(SlotOnScreen(slots.front()));
        for (const int slot : slots)
            test.PointerMove(SlotOnScreen(slot));
        if (release)
            test.PointerUp(SlotOnScreen(slots.back()));
    }
};

}  // namespace game::testing
