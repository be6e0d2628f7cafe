#include "engine/scene_view/FrameTimeLog.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene_view/SceneRenderer.h"

namespace engine {
namespace {

double Milliseconds(FrameTimeLog::Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

std::shared_ptr<FrameTimeLog> FrameTimeLog::Install(Runtime& runtime, SceneRenderer& scene,
                                                    const std::filesystem::path& file,
                                                    Clock::time_point start) {
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) {
        Log::Error("Cannot write the frame log '" + file.string() + "'");
        return nullptr;
    }
    std::fputs("# shown_ms interval_ms work_ms\n", out);
    auto log = std::make_shared<FrameTimeLog>(out, start);
    runtime.AddPhaseHandler(FramePhase::PlatformEvents, [raw = log.get()] { raw->FrameBegins(); });
    scene.AddPresentHook([raw = log.get()] { raw->Shown(); });
    return log;
}

FrameTimeLog::~FrameTimeLog() {
    std::fclose(file_);
}

void FrameTimeLog::Shown() {
    const Clock::time_point now = Clock::now();
    const double interval = anyShown_ ? Milliseconds(now - lastShown_) : Milliseconds(now - start_);
    std::fprintf(file_, "%.3f %.3f %.3f\n", Milliseconds(now - start_), interval,
                 Milliseconds(now - frameStart_));
    std::fflush(file_);
    lastShown_ = now;
    anyShown_ = true;
}

}  // namespace engine
