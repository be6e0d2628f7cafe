#include "engine/render/ScaledCopyCache.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine {

const Texture* ScaledCopyCache::Get(const Texture& source, int width, int height) {
    const Key key{source.Id(), width, height};
    if (auto found = copies_.find(key); found != copies_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture.get();
    }
    auto [seen, added] = seen_.try_emplace(key, frame_);
    if (added || seen->second + 1 != frame_) {
        seen->second = frame_;
        return nullptr;
    }
    seen_.erase(seen);
    Copy& copy = copies_[key];
    copy.texture = MakeCopy(source, width, height);
    copy.lastUsed = frame_;
    return copy.texture.get();
}

void ScaledCopyCache::NextFrame() {
    ++frame_;
    std::erase_if(copies_, [&](const auto& entry) { return entry.second.lastUsed + 1 < frame_; });
    std::erase_if(seen_, [&](const auto& entry) { return entry.second + 1 < frame_; });
}

TextureHandle ScaledCopyCache::MakeCopy(const Texture& source, int width, int height) const {
    const std::shared_ptr<RenderDevice> device = device_.lock();
    SDL_Texture* from = source.Native();
    if (!device || !from) {
        return nullptr;
    }
    SDL_Renderer* renderer = device->Native();
    SDL_Texture* native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (!native) {
        Log::Error("Cannot keep a " + std::to_string(width) + "x" + std::to_string(height) +
                   " copy of a texture: " + SDL_GetError());
        return nullptr;
    }
    auto copy = std::make_shared<const Texture>(width, height, native, device, source.Opaque());
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(from, &scaleMode);
    SDL_SetTextureScaleMode(native, scaleMode);  // SDL turns a copy as smoothly as its source
    // A plain stretch, as SDL makes before it blends a scaled texture.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    const bool drawn = SDL_SetRenderTarget(renderer, native) == 0 &&
                       SDL_RenderCopy(renderer, from, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer, target);
    if (!drawn) {
        Log::Error(std::string("Cannot stretch a copy of a texture: ") + SDL_GetError());
        return nullptr;
    }
    return copy;
}

}  // namespace engine
