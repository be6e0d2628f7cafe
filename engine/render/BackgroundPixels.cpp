/*
 * Wraps a rasterisation in a task whose result, or failure, travels through a future.
 */
#include "engine/render/BackgroundPixels.h"

#include <memory>
#include <utility>

namespace engine {

std::future<SurfacePtr> RasteriseElsewhere(const BackgroundWork& run,
                                           std::function<SurfacePtr()> rasterise) {
    // Shared because std::function needs a copyable callable and a packaged_task only moves. If
    // the job is dropped unrun, its promise breaks and get() throws.
    auto job = std::make_shared<std::packaged_task<SurfacePtr()>>(std::move(rasterise));
    std::future<SurfacePtr> pixels = job->get_future();
    run([job] { (*job)(); });
    return pixels;
}

std::optional<SurfacePtr> TakePixels(std::future<SurfacePtr>& pixels) {
    try {
        return pixels.get();
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace engine
