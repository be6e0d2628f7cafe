/*
 * Resolves a paragraph into one embedding level per code point, then cuts any line of it into runs
 * in screen order. The constructor does the costly whole-paragraph work once. VisualRuns works on
 * a copy of the line's levels, so the stored ones stay valid for the next line and lines can be
 * asked for in any order or more than once.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <type_traits>

namespace engine {

// The class stores plain integer types and hands their buffers straight to FriBidi, partly through
// reinterpret_cast, so these checks must hold for the pointers to be usable.
static_assert(std::is_same_v<FriBidiCharType, std::uint32_t>);
static_assert(sizeof(FriBidiLevel) == 1 && std::is_signed_v<FriBidiLevel>);
static_assert(std::is_same_v<FriBidiParType, std::uint32_t>);
static_assert(sizeof(FriBidiChar) == sizeof(char32_t));

BidiParagraph::BidiParagraph(std::u32string_view text, TextDirection direction)
    : text_(text), types_(text.size()), levels_(text.size()) {
    switch (direction) {
        case TextDirection::RightToLeft:
            baseDirection_ = FRIBIDI_PAR_RTL;
            break;
        case TextDirection::LeftToRight:
            baseDirection_ = FRIBIDI_PAR_LTR;
            break;
        case TextDirection::Auto:
            // The weak form lets the first strong letter decide and falls back to right to left.
            baseDirection_ = FRIBIDI_PAR_WRTL;
            break;
    }
    if (text_.empty()) {
        // FriBidi is not run for empty text, so the weak direction is settled here by hand.
        if (baseDirection_ == FRIBIDI_PAR_WRTL) {
            baseDirection_ = FRIBIDI_PAR_RTL;
        }
        return;
    }
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text_.data());
    const auto length = static_cast<FriBidiStrIndex>(text_.size());
    fribidi_get_bidi_types(chars, length, types_.data());
    std::vector<FriBidiBracketType> brackets(text_.size());
    fribidi_get_bracket_types(chars, length, types_.data(), brackets.data());
    // Passed in as the requested direction and overwritten with the resolved one; the copy keeps
    // the request intact for the failure branch.
    FriBidiParType base = baseDirection_;
    if (fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), length, &base,
                                            reinterpret_cast<FriBidiLevel*>(levels_.data())) == 0) {
        // Only out of memory: read the whole paragraph in its base direction.
        base = baseDirection_ == FRIBIDI_PAR_LTR ? FRIBIDI_PAR_LTR : FRIBIDI_PAR_RTL;
        std::fill(levels_.begin(), levels_.end(), FRIBIDI_IS_RTL(base) ? 1 : 0);
    }
    baseDirection_ = base;
}

bool BidiParagraph::IsRightToLeft() const {
    return FRIBIDI_IS_RTL(baseDirection_);
}

std::vector<BidiRun> BidiParagraph::VisualRuns(std::size_t start, std::size_t end) const {
    end = std::min(end, text_.size());
    std::vector<BidiRun> runs;
    // Also keeps the minimum and maximum search below from running on an empty list.
    if (start >= end) {
        return runs;
    }
    // Rule L1 (trailing white space back to the paragraph level) is per line.
    std::vector<std::int8_t> levels(levels_.begin() + static_cast<std::ptrdiff_t>(start),
                                    levels_.begin() + static_cast<std::ptrdiff_t>(end));
    // On failure (out of memory) the levels stay as resolved, which is still readable.
    [[maybe_unused]] const FriBidiLevel highestOnLine = fribidi_reorder_line(
        FRIBIDI_FLAGS_DEFAULT, types_.data() + start, static_cast<FriBidiStrIndex>(end - start), 0,
        baseDirection_, reinterpret_cast<FriBidiLevel*>(levels.data()), nullptr, nullptr);

    // Runs parallel to runs, entry for entry, so both must be reversed together.
    std::vector<std::int8_t> runLevels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (runs.empty() || levels[i] != runLevels.back()) {
            // Starts at length 0 because the increment below counts this code point too. Odd
            // levels read right to left.
            runs.push_back({start + i, 0, (levels[i] & 1) != 0});
            runLevels.push_back(levels[i]);
        }
        ++runs.back().length;
    }
    // Rule L2: from the highest level down to the lowest odd one, reverse every
    // sequence of runs at that level or above.
    const auto [lowest, highest] = std::minmax_element(runLevels.begin(), runLevels.end());
    // Setting the low bit gives the lowest odd level at or above the minimum: 0 becomes 1, 2
    // becomes 3. Runs A B C D at levels 0 1 2 1 are unchanged by level 2, which reverses C alone,
    // then level 1 reverses B C D, giving A D C B. A line all at level 0 skips the loop.
    const int lowestOdd = *lowest | 1;
    for (int level = *highest; level >= lowestOdd; --level) {
        std::size_t i = 0;
        while (i < runs.size()) {
            if (runLevels[i] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < runs.size() && runLevels[j] >= level) {
                ++j;
            }
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(j));
            std::reverse(runLevels.begin() + static_cast<std::ptrdiff_t>(i),
                         runLevels.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return runs;
}

}  // namespace engine
