#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Log.h"

namespace engine {

// Caps the lines one pass over outside data writes: a damaged file of millions of
// bad entries would otherwise print millions of lines.
//
//   LogBudget budget;
//   for (...) if (bad && budget.Take()) Log::Error("entry " + ... + " skipped");
//   budget.LogRest(LogLevel::Error, "entries of " + name + " skipped");
class LogBudget {
public:
    explicit LogBudget(int lines = 20) : lines_(lines) {}

    // True while the line may still be written; counts it either way.
    bool Take() { return ++taken_ <= lines_; }
    // One line for those Take refused, when there were any: "N more <what>".
    void LogRest(LogLevel level, std::string_view what) const {
        if (taken_ > lines_)
            Log::Write(level, std::to_string(taken_ - lines_) + " more " + std::string(what));
    }

private:
    int lines_;
    long long taken_ = 0;
};

}  // namespace engine
