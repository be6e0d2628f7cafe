#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {

class Runtime;
class SceneRenderer;

// A log of the frames shown, for measuring. One line per frame shown, written
// at the end of that frame, with the milliseconds since `start` (the process's
// own start, as the caller knows it) of its present, since the present before,
// of the frame's own work (from the start of its first phase to its present),
// and of the longest whole frame (first phase to end of frame) since the line
// before, this one included. Frames that show nothing new are not presented:
// a stall in one of them, or after a present (a file written at the end of the
// frame), shows only in the last column. A long interval after an idle wait is
// no stall, so a reader takes the last column for frames that follow one.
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
    void FrameEnds();

    std::FILE* file_;
    Clock::time_point start_;
    Clock::time_point frameStart_;
    Clock::time_point lastShown_;
    Clock::time_point shown_;
    Clock::duration longest_{};
    bool anyShown_ = false;
    bool shownThisFrame_ = false;
};

}  // namespace engine
