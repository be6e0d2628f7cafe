/*
 * Keeps one process-wide table of numbered sinks behind a mutex and passes a written line first to
 * standard error, if enabled, then to the sinks in the order of their ids. A capture is such a
 * sink: it copies lines into its own list, under its own mutex, from construction to destruction.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool standardError = true;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    const LogLine line{level, std::string(text)};
    std::lock_guard lock(state.mutex);
    if (state.standardError) {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
    }
    for (auto& [id, sink] : state.sinks) {
        // Runs with the mutex held, which is not recursive: a sink must not log, nor add or remove
        // sinks.
        sink(line);
    }
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Having the mutex means no Write is in progress, so the sink is not called once this returns.
    state.sinks.erase(id);
}

void Log::SetStandardErrorEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.standardError = enabled;
}

// sinkId_ is declared last, so mutex_ and lines_ exist before the first line can arrive.
LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](const LogLine& line) {
          std::lock_guard lock(mutex_);
          lines_.push_back(line);
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::ContainsAt(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
