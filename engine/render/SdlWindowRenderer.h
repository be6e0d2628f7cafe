#pragma once

#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"

namespace engine {

struct WindowSettings {
    std::string title = "Game";
    int width = 540;  // window size in screen units; resizable afterwards
    int height = 960;
    Vec2 referenceSize = kReferenceResolution;
    bool vsync = true;
};

// A resizable window showing the canvas scaled to fit, letterboxed in black.
class SdlWindowRenderer final : public SdlRenderer {
public:
    // Null, with a log line, when there is no display or SDL cannot make the
    // window: the caller can fall back to a HeadlessRenderer.
    static std::unique_ptr<SdlWindowRenderer> Create(const WindowSettings& settings = {});

    SDL_Window* Window() const { return Device().Window(); }
    // A point in window coordinates (as mouse events give it) on the canvas.
    Vec2 WindowToCanvas(Vec2 windowPoint) const;

private:
    SdlWindowRenderer(std::shared_ptr<RenderDevice> device, Vec2 referenceSize)
        : SdlRenderer(std::move(device), referenceSize) {}
};

}  // namespace engine
