/*
 * Renders into a surface made before the base class is constructed, so a failure there can only
 * leave as an exception. Both ways of reading the pixels first settle the waiting clear and then
 * SDL's queued draws, in that order, or they would give out stale pixels.
 */
#include "engine/render/SoftwareRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

std::shared_ptr<RenderDevice> MakeDevice(int width, int height) {
    // A size of 0 or less becomes 1, so 0 x 0 yields a single pixel.
    SurfacePtr target = MakeSurface(std::max(width, 1), std::max(height, 1));
    if (!target) {
        throw std::runtime_error(std::string("SoftwareRenderer: no surface: ") + SDL_GetError());
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    if (!renderer) {
        throw std::runtime_error(std::string("SoftwareRenderer: ") + SDL_GetError());
    }
    return std::make_shared<RenderDevice>(renderer, nullptr, std::move(target), false);
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height, Vec2 referenceSize)
    : SdlRenderer(MakeDevice(width, height), referenceSize) {}

const SDL_Surface& SoftwareRenderer::Pixels() {
    ClearCanvas();
    SDL_RenderFlush(Native());
    return *Device().Target();
}

bool SoftwareRenderer::SavePng(const std::string& path) {
    ClearCanvas();
    SDL_RenderFlush(Native());
    // Written beside `path` and then renamed, so a failed write leaves an earlier picture there
    // untouched.
    const std::string temporary = path + ".tmp";
    if (IMG_SavePNG(Device().Target(), temporary.c_str()) != 0) {
        Log::Error("Cannot write '" + temporary + "': " + IMG_GetError());
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Error("Cannot write '" + path + "': " + error.message());
        // This reuses `error`, hence the message is logged first.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace engine
