/*
 * Keeps a table of named commands and a bounded copy of the latest log lines. Execute splits a
 * typed line into words, finds the command by the first and runs it with the rest, turning
 * exceptions into log errors. The log lines arrive through a sink on whichever thread logs, so
 * they are guarded by a mutex; the command table has no lock.
 */
#include "engine/platform/DebugConsole.h"

#include <exception>

namespace engine {
namespace {

// Runs of blanks count as one separator, and quotes have no meaning: "give  gold 5" becomes
// "give", "gold" and "5".
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace

// The sink may be called as soon as it is added. sinkId_ is declared last in the class, so the
// mutex and the deque already exist by then.
DebugConsole::DebugConsole()
    : sinkId_(Log::AddSink([this](const LogLine& line) {
          std::lock_guard lock(linesMutex_);
          lines_.push_back(line);
          if (lines_.size() > kKeptLines)
              lines_.pop_front();
      })) {}

DebugConsole::~DebugConsole() {
    Log::RemoveSink(sinkId_);
}

void DebugConsole::RegisterCommand(std::string name, std::string description, Action action) {
    if (HasCommand(name))
        Log::Warning("Console command '" + name + "' registered again; the new one replaces it");
    commands_[std::move(name)] = Entry{std::move(description), std::move(action)};
}

std::vector<DebugConsole::Command> DebugConsole::Commands() const {
    std::vector<Command> list;
    for (const auto& [name, entry] : commands_)
        list.push_back({name, entry.description});
    return list;
}

bool DebugConsole::Execute(std::string_view line) {
    std::vector<std::string> words = Words(line);
    if (words.empty())
        return false;
    const auto it = commands_.find(words.front());
    if (it == commands_.end()) {
        Log::Warning("Unknown console command '" + words.front() + "'");
        return false;
    }
    // Copied before the erase below, after which the front word would be the first argument, while
    // the error messages still need the name.
    const std::string name = words.front();
    words.erase(words.begin());
    // A copy, so a command that re-registers itself does not destroy the running action.
    const Action action = it->second.action;
    try {
        action(words);
        return true;
    } catch (const std::exception& e) {
        Log::Error("Console command '" + name + "' failed: " + e.what());
    } catch (...) {
        Log::Error("Console command '" + name + "' failed with an unknown exception");
    }
    return false;
}

std::vector<LogLine> DebugConsole::RecentLines() const {
    // The lines are copied under the lock, so the caller can draw them while other threads go on
    // logging.
    std::lock_guard lock(linesMutex_);
    return {lines_.begin(), lines_.end()};
}

}  // namespace engine
