#pragma once
#include <string>

#include "tools/sfx/Synth.h"

namespace sfx {

// Every effect key in its enumeration order; each name is also its clip's key.
extern const char* const kEffectKeys[66];

// Fills out with the clip for a plain effect key; false for other keys.
bool MakeEffect(const std::string& key, Buffer& out);
// The mascot's voice line for a "Squirrel_..." key.
Buffer MakeVoice(const std::string& key);
// The two looping music tracks.
Buffer MakeMenuMusic();
Buffer MakeGameplayMusic();

}  // namespace sfx
