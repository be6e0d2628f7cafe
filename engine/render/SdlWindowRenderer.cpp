/*
 * Starts SDL video, then makes the window, its renderer and the device that carries both, undoing
 * the finished steps in reverse when a later one fails, and maps window points to the canvas by
 * way of output pixels.
 */
#include "engine/render/SdlWindowRenderer.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine {

std::unique_ptr<SdlWindowRenderer> SdlWindowRenderer::Create(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No window: cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        // SDL counts subsystem starts, so a failure after the start must give that one start back.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto device = std::make_shared<RenderDevice>(renderer, window, nullptr, true);
    return std::unique_ptr<SdlWindowRenderer>(
        new SdlWindowRenderer(std::move(device), settings.referenceSize));
}

Vec2 SdlWindowRenderer::WindowToCanvas(Vec2 windowPoint) const {
    // A window size left at zero gives a density of 1 below instead of a division by zero.
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(Window(), &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(Native(), &pixelWidth, &pixelHeight);
    // On high-density screens a window unit covers several output pixels.
    const Vec2 density{windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1.0f,
                       windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1.0f};
    // For a window 540 units wide with 1080 output pixels the density is 2, so x = 100 becomes
    // pixel 200 before the view maps it.
    return View().ToCanvas(Vec2::Scale(windowPoint, density));
}

}  // namespace engine
