#pragma once

#include <string>

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A block of text in its object's rectangle: Persian shaped and ordered
// right to left (FriBidi and HarfBuzz), wrapped at the rectangle's width when
// `wrap`, placed by the alignments, in the Graphic's colour. The face is the
// interface's default unless one is set. The block is laid out and rendered
// once per text and style and kept, so an unchanged label costs one textured
// quad a frame, and a colour or alpha change re-renders nothing.
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float FontSize() const { return style_.size; }
    void SetFontSize(float size) { style_.size = size; }
    TextAlignment Alignment() const { return style_.alignment; }
    void SetAlignment(TextAlignment alignment) { style_.alignment = alignment; }
    VerticalAlignment GetVerticalAlignment() const { return vertical_; }
    void SetVerticalAlignment(VerticalAlignment alignment) { vertical_ = alignment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // An unwrapped line wider than the rectangle is drawn at the smaller size
    // at which it fits.
    bool ShrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool shrink) { shrinkToFit_ = shrink; }
    void SetOutline(float width, Color color) {
        style_.outlineWidth = width;
        style_.outlineColor = color;
    }
    void SetFont(FontFace font) { style_.font = std::move(font); }
    TextDirection Direction() const { return style_.direction; }
    void SetDirection(TextDirection direction) { style_.direction = direction; }
    void SetLineSpacing(float spacing) { style_.lineSpacing = spacing; }

    // The style as drawn: the colour is the Graphic's, the face resolved.
    TextStyle ResolvedStyle(const FontFace& defaultFont) const;
    // The block's size unwrapped, or wrapped at `maxWidth` (> 0). Zero when
    // the runtime has no interface text service.
    Vec2 PreferredSize(float maxWidth = 0) const;
    float PreferredWidth() const { return PreferredSize().x; }

    void Draw(const UiDrawContext& context) override;

private:
    // The scale the block is laid out at for a wanted one (see Draw).
    float LayoutScale(float wanted);

    std::string text_;
    TextStyle style_;
    VerticalAlignment vertical_ = VerticalAlignment::Middle;
    bool wrap_ = true;
    bool shrinkToFit_ = false;
    float wantedBefore_ = 0;  // the scale wanted in the frame before
    float laidOutAt_ = 0;     // the scale the block was last drawn at
};

}  // namespace engine
