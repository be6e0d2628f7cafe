/*
 * Small UI pieces are put together from PopupKit images and texts and returned for the caller to
 * fill in. AddGiftAmount builds its text through AddLabel, so a change to the label style reaches
 * gift amounts too.
 */
#include "game/meta/RowLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/front_end/PopupKit.h"

namespace game {

engine::Slider& RowLayout::AddProgressBar(engine::GameObject& row, engine::Vec2 position,
                                          engine::Vec2 size) {
    // Not a raycast target, so a press goes on to the row.
    engine::Image& back = PopupKit::AddImage(row, "Progress", "SliderBack", position, size);
    engine::GameObject& track = back.GetGameObject();
    // The fill is a child of the track, centred on it and equally large, so a full bar covers the
    // whole track.
    engine::Image& fill = PopupKit::AddImage(track, "Fill", "SliderFillGold", {}, size);
    auto& slider = track.AddComponent<engine::Slider>();
    slider.SetFill(&fill.GetGameObject());
    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    slider.SetInteractable(false);
    return slider;
}

engine::Text& RowLayout::AddLabel(engine::GameObject& parent, const char* name,
                                  engine::Vec2 position, engine::Vec2 size, float fontSize) {
    // Starts empty: the caller sets the text on the returned label.
    engine::Text& text = PopupKit::AddText(parent, name, "", position, size, fontSize);
    text.SetWrap(false);
    text.SetColor(Palette::kCream);
    text.SetOutline(4, Palette::kInk);
    return text;
}

engine::Text& RowLayout::AddGiftAmount(engine::GameObject& parent, engine::Vec2 position,
                                       float height) {
    // Everything scales with the height. For a height of 50 the coin is 50 square and centred 45
    // right of the position; the amount is centred 25 left of it, in a box of 120 by 60 with font
    // size 40.
    PopupKit::AddImage(parent, "Coin", "Coin", {position.x + height * 0.9f, position.y},
                       {height, height});
    engine::Text& amount = AddLabel(parent, "Value", {position.x - height * 0.5f, position.y},
                                    {height * 2.4f, height * 1.2f}, height * 0.8f);
    return amount;
}

}  // namespace game
