#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {

class Runtime;
class SceneRenderer;

// A log of the frames shown, for measuring: one line per present with the
// milliseconds since `start` (the process's own start, as the caller knows
// it), since the frame shown before, and of the frame's own work (from the
// start of its first phase to its present). A long interval after an idle
// wait is no stall, so a reader counts the work for frames that follow one.
class FrameTimeLog {
public:
    using Clock = std::chrono::steady_clock;

    // Null, with a log line, when the file cannot be written.
    static std::shared_ptr<FrameTimeLog> Install(Runtime& runtime, SceneRenderer& scene,
                                                 const std::filesystem::path& file,
                                                 Clock::time_point start);
    FrameTimeLog(std::FILE* file, Clock::time_point start) : file_(file), start_(start) {}
    ~FrameTimeLog();
    FrameTimeLog(const FrameTimeLog&) = delete;
    FrameTimeLog& operator=(const FrameTimeLog&) = delete;

private:
    void FrameBegins() { frameStart_ = Clock::now(); }
    void Shown();

    std::FILE* file_;
    Clock::time_point start_;
    Clock::time_point frameStart_;
    Clock::time_point lastShown_;
    bool anyShown_ = false;
};

}  // namespace engine
