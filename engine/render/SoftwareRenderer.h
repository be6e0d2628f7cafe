#pragma once

#include <string>

#include "engine/render/SdlRenderer.h"

namespace engine {

// Draws into an in-memory surface with SDL's software renderer: needs no
// display and no video subsystem, so tests and screenshot tools can run
// anywhere. The canvas is fitted into width x height pixels as on a window.
class SoftwareRenderer final : public SdlRenderer {
public:
    // Throws std::runtime_error when SDL cannot make the surface or the renderer.
    SoftwareRenderer(int width, int height, Vec2 referenceSize = kReferenceResolution);

    // The pixels drawn so far (ARGB8888), with pending draws flushed.
    const SDL_Surface& Pixels();
    // Writes the pixels as a PNG file, replacing it whole; false (logged) on failure.
    bool SavePng(const std::string& path);
};

}  // namespace engine
