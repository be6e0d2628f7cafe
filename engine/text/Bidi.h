#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextDirection {
    RightToLeft,
    LeftToRight,
    // From the first strong letter; right to left when there is none.
    Auto,
};

// A stretch of one line that reads in one direction. `start` and `length`
// count code points of the paragraph, in logical (reading) order.
struct BidiRun {
    std::size_t start = 0;
    std::size_t length = 0;
    bool rightToLeft = false;

    bool operator==(const BidiRun&) const = default;
};

// One paragraph (no line breaks inside) resolved by FriBidi into embedding
// levels once; each line cut from it is then reordered on its own, as the
// Unicode bidi algorithm wants for wrapped text.
class BidiParagraph {
public:
    BidiParagraph(std::u32string_view text, TextDirection direction);

    const std::u32string& Text() const { return text_; }
    bool IsRightToLeft() const;
    // The runs of code points [start, end) in visual order, left to right on
    // screen. Trailing white space takes the paragraph's direction.
    std::vector<BidiRun> VisualRuns(std::size_t start, std::size_t end) const;

private:
    std::u32string text_;
    std::vector<std::uint32_t> types_;  // FriBidiCharType per code point
    std::vector<std::int8_t> levels_;   // FriBidiLevel per code point
    std::uint32_t baseDirection_;       // FriBidiParType as resolved
};

}  // namespace engine
