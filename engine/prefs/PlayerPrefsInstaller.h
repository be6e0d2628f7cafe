#pragma once

#include <memory>

#include "engine/prefs/PlayerPrefs.h"

namespace engine {

class Runtime;

// Registers the store as a service and saves it at the end of every frame that
// changed a key, and at quit (after the quit callbacks, so what they store is kept).
PlayerPrefs& InstallPlayerPrefs(Runtime& runtime, std::shared_ptr<PlayerPrefs> prefs);

// The same with the file "prefs.json" in the data folder of the registered Paths.
PlayerPrefs& InstallPlayerPrefs(Runtime& runtime);

}  // namespace engine
