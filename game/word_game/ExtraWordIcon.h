#pragma once

#include "game/core/SingletonExistingMono.h"

namespace game {

// Marks the extra-word icon, whose world position is where the preview flies
// a found extra word.
class ExtraWordIcon : public SingletonExistingMono<ExtraWordIcon> {};

}  // namespace game
