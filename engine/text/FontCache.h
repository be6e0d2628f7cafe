#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open SDL_ttf fonts by (file, pixel size). Keeps SDL_ttf initialised while it lives.
//
// Text may be laid out on one thread while other blocks rasterise on others:
// Get may be called from any thread, and the fonts of one pixel size are used
// by one thread at a time, by whoever holds LockSize of that size.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The file at an em size of `pixelSize` pixels; null when it cannot be
    // opened (logged once per file and size).
    TTF_Font* Get(const std::string& file, int pixelSize);
    // Held while the fonts of `pixelSize` are measured or drawn with.
    std::unique_lock<std::mutex> LockSize(int pixelSize);

private:
    bool initialised_;
    // Guards the two maps.
    std::mutex mutex_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // null entries remember failures
    std::map<int, std::mutex> sizes_;
};

}  // namespace engine
