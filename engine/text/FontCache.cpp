#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// SDL_ttf keeps one FreeType library for every font: opening and closing a
// face, and starting and stopping the library, must not overlap anywhere in
// the process.
std::mutex& LibraryMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

FontCache::FontCache() {
    const std::lock_guard library(LibraryMutex());
    initialised_ = TTF_Init() == 0;
    if (!initialised_) {
        Log::Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    const std::lock_guard library(LibraryMutex());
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
    const std::lock_guard lock(mutex_);
    auto key = std::make_pair(file, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = nullptr;
    if (initialised_) {
        const std::lock_guard library(LibraryMutex());
        font = TTF_OpenFont(file.c_str(), pixelSize);
    }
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

std::unique_lock<std::mutex> FontCache::LockSize(int pixelSize) {
    std::mutex* size = nullptr;
    {
        const std::lock_guard lock(mutex_);
        size = &sizes_[pixelSize];
    }
    return std::unique_lock(*size);
}

}  // namespace engine
