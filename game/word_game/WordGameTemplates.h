#pragma once

#include "engine/platform/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class Entities;
class TextPreview;
class WordRegion;

// The objects of the word game's grid and their templates, built in code.
// Positions are the parent's local units (canvas units on the screen canvas).
struct WordGameTemplates {
    // A wheel letter's bubble, in the wheel's own units.
    static constexpr float kLetterBubble = 80;

    // The templates of the grid and the wheel; rows are rowWidth wide (the grid area's width).
    static Entities& AddEntities(engine::GameObject& parent, float rowWidth);
    // A grid area of this size centred at `centre`, with its top marker; the
    // rows are made under `canvas` first.
    static WordRegion& AddGrid(engine::GameObject& canvas, engine::Vec2 centre, engine::Vec2 size);
    // The word preview bubble, hidden until letters are picked; an extra word
    // flies from it to the icon (may be null).
    static TextPreview& AddPreview(engine::GameObject& canvas, engine::Vec2 centre,
                                   engine::GameObject* extraWordIcon);
};

}  // namespace game
