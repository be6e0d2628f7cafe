#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open SDL_ttf fonts by (file, pixel size). Keeps SDL_ttf initialised while it lives.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The file at an em size of `pixelSize` pixels; null when it cannot be
    // opened (logged once per file and size).
    TTF_Font* Get(const std::string& file, int pixelSize);

private:
    bool initialised_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // null entries remember failures
};

}  // namespace engine
