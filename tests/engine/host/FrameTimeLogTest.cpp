/*
 * Runs a frame time log against a test runtime and checks the text file it leaves behind. The
 * first test stalls chosen frames from phase handlers, drops the log at the end of a block, then
 * parses the file into Line records and holds each one against the stall length. Two flags shared
 * with the handlers pick the frame and the phase of a stall, so the order of the steps decides
 * which line must carry it. The second test asks for a file in a folder it never makes.
 */
#include "engine/scene_view/FrameTimeLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene_view/SceneRenderer.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

struct Line {
    double shown, interval, work, longest;
};

std::vector<Line> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text.rfind("# ", 0), 0u) << "a header first";
    std::vector<Line> lines;
    while (std::getline(in, text)) {
        std::istringstream fields(text);
        Line line{};
        // Extraction fails at the first field that is missing or not a number, so the single check
        // below covers all four.
        fields >> line.shown >> line.interval >> line.work >> line.longest;
        EXPECT_FALSE(fields.fail()) << text;
        lines.push_back(line);
    }
    return lines;
}

// Long beside a quiet frame even in a sanitizer build on a loaded machine.
constexpr double kStallMs = 300;

// A stall in a frame that shows nothing new, or after the present, is not lost:
// the next line shown carries it.
TEST(FrameTimeLogTest, OneLinePerFrameShownCarryingTheLongestFrameSinceTheLineBefore) {
    testing::TestRuntime test;
    const auto file = test.dataFolder() / "frames.log";
    bool stallInUpdate = false;
    bool stallAfterPresent = false;
    const auto stall = [] {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kStallMs));
    };
    {
        test.runtime().AddPhaseHandler(FramePhase::Tasks, [&] {
            // Reading the flag also clears it, so one request stalls one frame and the frames
            // after it run freely.
            if (std::exchange(stallInUpdate, false))
                stall();
        });
        test.runtime().AddPhaseHandler(FramePhase::EndOfFrame, [&] {
            if (std::exchange(stallAfterPresent, false))
                stall();
        });
        // After the engine's own end-of-frame work, as the game installs it.
        const auto log = FrameTimeLog::Install(test.runtime(), test.sceneRenderer(), file,
                                               FrameTimeLog::Clock::now());
        ASSERT_NE(log, nullptr);
        test.Step();         // the first frame is shown
        test.StepFrames(3);  // nothing new: nothing shown
        stallInUpdate = true;
        test.Step();
        test.sceneRenderer().Invalidate();
        test.Step();
        stallAfterPresent = true;
        test.sceneRenderer().Invalidate();
        test.Step();
        test.sceneRenderer().Invalidate();
        test.Step();
    }
    const std::vector<Line> lines = ReadLines(file);
    // Eight frames ran but four were shown: the first, and the three that follow an Invalidate.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_LT(lines[0].longest, kStallMs) << "a quiet frame";
    EXPECT_GE(lines[1].longest, kStallMs) << "the stalled frame before it showed nothing";
    EXPECT_LT(lines[1].work, kStallMs);
    // The interval runs from the line before, so it takes in the stalled frame that was not shown,
    // while work leaves it out.
    EXPECT_GE(lines[1].interval, kStallMs);
    EXPECT_GE(lines[2].longest, kStallMs) << "its own stall came after its present";
    EXPECT_LT(lines[2].work, kStallMs);
    EXPECT_LT(lines[3].longest, kStallMs);
    // The first line has none before it to measure from, so the loop starts at 1.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i].interval, lines[i].shown - lines[i - 1].shown, 0.01);
}

TEST(FrameTimeLogTest, AFileThatCannotBeWrittenGivesNoLog) {
    testing::TestRuntime test;
    EXPECT_EQ(FrameTimeLog::Install(test.runtime(), test.sceneRenderer(),
                                    test.dataFolder() / "missing" / "frames.log",
                                    FrameTimeLog::Clock::now()),
              nullptr);
}

}  // namespace
}  // namespace engine
