#pragma once

#include <functional>
#include <future>
#include <optional>

#include "engine/render/SdlHandles.h"

namespace engine {

// Runs a job on another thread. A job may be dropped unrun, as by workers
// that stop first.
using BackgroundWork = std::function<void(std::function<void()> job)>;

// Hands the rasterisation to `run`; its pixels come through the future.
std::future<SurfacePtr> RasteriseElsewhere(const BackgroundWork& run,
                                           std::function<SurfacePtr()> rasterise);
// The pixels a background rasterisation made; nothing when it never ran or
// failed to, and the caller rasterises itself.
std::optional<SurfacePtr> TakePixels(std::future<SurfacePtr>& pixels);

}  // namespace engine
