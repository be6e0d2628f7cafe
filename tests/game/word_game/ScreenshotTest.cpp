/*
 * Renders a partly solved level and checks by its pixels that shown cells contain a letter and
 * hidden ones do not. The level is solved by two swipes and two single reveals, then a third swipe
 * is left unfinished so that the saved picture includes it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/SoftwareRenderer.h"
#include "game/word_game/Cell.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/OfflineLevelLoader.h"
#include "tests/game/word_game/WordGameTestRuntime.h"

namespace game {
namespace {

// Dark pixels (the letters' ink) in the middle half of a cell.
int InkInside(const SDL_Surface& pixels, const Cell& cell) {
    // Positions have their origin in the middle of the canvas with y upwards, while pixels count
    // from the top left. A cell centred at (100, 200) is therefore looked for around column 540 +
    // 100 = 640 and row 960 - 200 = 760.
    const engine::Vec2 centre = cell.GetTransform().Position();
    const float half = 0.25f * cell.GetTransform().Size().x;
    int ink = 0;
    const auto* rows = static_cast<const std::uint8_t*>(pixels.pixels);
    for (int y = static_cast<int>(960 - centre.y - half);
         y < static_cast<int>(960 - centre.y + half); ++y) {
        // The pitch is in bytes, so the row offset is added before the cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + y * pixels.pitch);
        for (int x = static_cast<int>(540 + centre.x - half);
             x < static_cast<int>(540 + centre.x + half); ++x) {
            std::uint8_t r, g, b;
            SDL_GetRGB(row[x], pixels.format, &r, &g, &b);
            if (r + g + b < 300)
                ++ink;
        }
    }
    return ink;
}

TEST(ScreenshotTest, AHalfRevealedLevelShowsItsLettersInTheirCells) {
    testing::SceneRig rig;
    // Six answers in three rows.
    const std::vector<std::u32string> answers = {
        U"\u0627\u0631\u0632\u0634",       U"\u0628\u0627\u0631\u0634",
        U"\u0622\u0628\u0634\u0627\u0631", U"\u0627\u0628\u0632\u0627\u0631",
        U"\u0628\u0627\u0632\u0627\u0631", U"\u0628\u0627\u0627\u0631\u0632\u0634"};
    rig.Open({OfflineLevelLoader::GetAllLetters(answers), answers});
    rig.SwipeSlots(rig.SlotsSpelling(U"\u0627\u0631\u0632\u0634"));
    rig.SwipeSlots(rig.SlotsSpelling(U"\u0627\u0628\u0634\u0627\u0631"));  // آبشار, spelled with ا
    rig.Grid().ShowCellByIndex(14);
    rig.Grid().ShowCellByIndex(24);
    // Gives the reveals time to finish, so that the letters are in their cells when the pixels are
    // read.
    rig.test.Advance(1.5);
    // A swipe under way: two letters picked, the finger moving on.
    const std::vector<int> slots = rig.SlotsSpelling(U"\u0628\u0627");
    rig.test.PointerDown(rig.SlotOnScreen(slots[0]));
    rig.test.PointerMove(rig.SlotOnScreen(slots[0]));
    rig.test.PointerMove(rig.SlotOnScreen(slots[1]));
    rig.test.PointerMove(rig.WheelCentreOnScreen());

    const auto file = std::filesystem::path(QUOREL_BUILD_DIR) / "word-game-half-revealed.png";
    ASSERT_TRUE(rig.test.RenderToPng(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    const SDL_Surface& pixels = rig.test.RenderFrame().Pixels();
    // InkInside has half of this size, 540 and 960, built in, so another size would make it read
    // the wrong places.
    ASSERT_EQ(pixels.w, 1080);
    ASSERT_EQ(pixels.h, 1920);
    for (const Cell* cell : rig.Grid().Cells()) {
        if (cell->isShown)
            EXPECT_GT(InkInside(pixels, *cell), 20) << cell->index;
        else
            EXPECT_EQ(InkInside(pixels, *cell), 0) << cell->index;
    }
}

}  // namespace
}  // namespace game
