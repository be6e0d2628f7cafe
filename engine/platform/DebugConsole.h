#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

// The in-game developer console: named commands typed as a line, and a log
// window over the game showing the latest log lines. It exists only when the
// game installs it (developer builds). Commands run on the main thread.
class DebugConsole {
public:
    using Action = std::function<void(const std::vector<std::string>& args)>;
    struct Command {
        std::string name;
        std::string description;
    };
    static constexpr std::size_t kKeptLines = 200;

    DebugConsole();
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    // A second registration under a name replaces the first.
    void RegisterCommand(std::string name, std::string description, Action action);
    bool HasCommand(std::string_view name) const { return commands_.find(name) != commands_.end(); }
    std::vector<Command> Commands() const;
    // The first word names the command, the other words are its arguments.
    // False for an empty line, an unknown command or a command that threw.
    bool Execute(std::string_view line);

    void ToggleLogWindow() { shown_ = !shown_; }
    bool IsShown() const { return shown_; }
    // The latest log lines, oldest first, for the window to draw.
    std::vector<LogLine> RecentLines() const;

private:
    struct Entry {
        std::string description;
        Action action;
    };
    std::map<std::string, Entry, std::less<>> commands_;
    bool shown_ = false;
    mutable std::mutex linesMutex_;  // the log writes from any thread
    std::deque<LogLine> lines_;
    int sinkId_;
};

}  // namespace engine
