/*
 * Exercises the two jobs of the debug console: running registered commands from a typed line, and
 * keeping the latest log lines for its window.
 */
#include "engine/platform/DebugConsole.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(DebugConsoleTest, ExecuteRunsTheNamedCommandWithItsArguments) {
    DebugConsole console;
    std::vector<std::vector<std::string>> calls;
    console.RegisterCommand("add", "adds coins",
                            [&](const std::vector<std::string>& args) { calls.push_back(args); });
    EXPECT_TRUE(console.Execute("add"));
    // Runs of spaces and tabs separate the words, and those at either end are ignored. The
    // command's own name isn't among the arguments, so the first call gets an empty list.
    EXPECT_TRUE(console.Execute("  add   100\tgold  "));
    EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{}, {"100", "gold"}}));
    ASSERT_EQ(console.Commands().size(), 1u);
    EXPECT_EQ(console.Commands()[0].description, "adds coins");
}

TEST(DebugConsoleTest, UnknownEmptyAndFailingCommandsAnswerFalseAndAreLogged) {
    const LogCapture log;
    DebugConsole console;
    console.RegisterCommand("boom", "", [](const auto&) { throw std::runtime_error("no wallet"); });
    EXPECT_FALSE(console.Execute(""));
    EXPECT_FALSE(console.Execute("   "));
    // Names are case-sensitive, so this is unknown although "boom" is registered.
    EXPECT_FALSE(console.Execute("Boom"));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "Unknown console command 'Boom'"));
    // Execute catches the handler's exception, logs its text as an error and answers false.
    EXPECT_FALSE(console.Execute("boom"));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "'boom' failed: no wallet"));
}

TEST(DebugConsoleTest, RegisteringAgainReplaces) {
    DebugConsole console;
    int which = 0;
    console.RegisterCommand("c", "first", [&](const auto&) { which = 1; });
    console.RegisterCommand("c", "second", [&](const auto&) { which = 2; });
    console.Execute("c");
    EXPECT_EQ(which, 2);
    EXPECT_EQ(console.Commands().size(), 1u);
}

TEST(DebugConsoleTest, LogWindowTogglesAndKeepsTheLatestLines) {
    DebugConsole console;
    EXPECT_FALSE(console.IsShown());
    console.ToggleLogWindow();
    EXPECT_TRUE(console.IsShown());
    console.ToggleLogWindow();
    EXPECT_FALSE(console.IsShown());

    // Keeps the flood of lines out of the test output. The switch is static, so it is turned back
    // on for later tests.
    Log::SetStandardErrorEnabled(false);
    for (std::size_t i = 0; i < DebugConsole::kKeptLines + 5; ++i)
        Log::Info("line " + std::to_string(i));
    Log::SetStandardErrorEnabled(true);
    // The window was toggled off again above, so lines are kept even while it is hidden.
    const auto lines = console.RecentLines();
    ASSERT_EQ(lines.size(), DebugConsole::kKeptLines);
    EXPECT_EQ(lines.front().text, "line 5");
    EXPECT_EQ(lines.back().text, "line " + std::to_string(DebugConsole::kKeptLines + 4));
}

}  // namespace
}  // namespace engine
