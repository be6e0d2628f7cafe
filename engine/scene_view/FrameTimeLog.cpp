/*
 * Writes a row of timings for each frame that presented something. Install opens the file and
 * hooks the log into the start of the frame, the present and the end of the frame. Shown only
 * notes the moment; FrameEnds does the writing, after the frame's whole length is known.
 */
#include "engine/scene_view/FrameTimeLog.h"

#include <algorithm>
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
    std::fputs("# shown_ms interval_ms work_ms longest_frame_ms\n", out);
    auto log = std::make_shared<FrameTimeLog>(out, start);
    // The handlers hold raw pointers, so the returned log must outlive the frames that call them.
    runtime.AddPhaseHandler(FramePhase::PlatformEvents, [raw = log.get()] { raw->FrameBegins(); });
    scene.AddPresentHook([raw = log.get()] { raw->Shown(); });
    // Installed after the engine's own end-of-frame work (the prefs' save), so it is counted.
    runtime.AddPhaseHandler(FramePhase::EndOfFrame, [raw = log.get()] { raw->FrameEnds(); });
    return log;
}

FrameTimeLog::~FrameTimeLog() {
    std::fclose(file_);
}

void FrameTimeLog::Shown() {
    shown_ = Clock::now();
    shownThisFrame_ = true;
}

void FrameTimeLog::FrameEnds() {
    // Frames without a present count too: after unshown frames of 5 and 40 ms, a shown one of 6 ms
    // reports 40.
    longest_ = std::max(longest_, Clock::now() - frameStart_);
    if (!shownThisFrame_)
        return;
    // The first row has no earlier present, so its interval runs from start_.
    const double interval =
        anyShown_ ? Milliseconds(shown_ - lastShown_) : Milliseconds(shown_ - start_);
    std::fprintf(file_, "%.3f %.3f %.3f %.3f\n", Milliseconds(shown_ - start_), interval,
                 Milliseconds(shown_ - frameStart_), Milliseconds(longest_));
    // Flushing each row keeps it in the file if the process ends abruptly.
    std::fflush(file_);
    lastShown_ = shown_;
    anyShown_ = true;
    shownThisFrame_ = false;
    longest_ = {};
}

}  // namespace engine
