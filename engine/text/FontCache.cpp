#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include "engine/platform/Log.h"

namespace engine {

FontCache::FontCache() : initialised_(TTF_Init() == 0) {
    if (!initialised_) {
        Log::Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (initialised_) {
        TTF_Quit();
    }
}

TTF_Font* FontCache::Get(const std::string& file, int pixelSize) {
    auto key = std::make_pair(file, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = initialised_ ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
    if (font) {
        // Hinting runs the font's bytecode for every glyph, most of a text's
        // rasterisation; at the sizes the game draws its text it matters little.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    } else {
        Log::Error("Cannot open font '" + file + "' at " + std::to_string(pixelSize) +
                   " px: " + (initialised_ ? TTF_GetError() : "SDL_ttf is not running"));
    }
    fonts_.emplace(std::move(key), font);
    return font;
}

}  // namespace engine
