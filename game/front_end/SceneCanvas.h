#pragma once

#include "game/core/SingletonExistingMono.h"

namespace game {

// The canvas that hosts the popups and tutorials made at run time. The first that
// wakes claims Ins (again once the claimed one is destroyed); a later one destroys
// its own object.
class SceneCanvas final : public SingletonExistingMono<SceneCanvas> {};

}  // namespace game
