/*
 * Checks the repository that keeps the status of each glory hall title in a JSON file, over
 * content of three titles and a database that may hold legacy rows. A GloryHallRun makes the
 * repository with its container, and Load() steps frames until it has loaded. Tests then change it
 * with SetStatus or SetProgression and compare the whole list, whose order matters. Stop() returns
 * the saved files, which are inspected or given to a later run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/persistence/GloryHallRepository.h"
#include "tests/game/persistence/RepositoryRun.h"

namespace game {
namespace {

using FileRepository::GloryHallProgress;
using FileRepository::GloryHallRepository;
using testing::Content;
using testing::RepositoryRun;
using testing::SavedData;
using Entries = std::vector<GloryHallProgress>;

// Two titles share the key PlayingOffline and differ in their target, 20 and 50, so a title is
// identified by key and target together.
const Content kTitles = {{"glory-hall", R"([
  {"Key": "PlayingOffline", "Title": "نوآموز", "Description": "بیست", "Target": 20, "Gift": 50},
  {"Key": "PlayingOffline", "Title": "واژه‌یاب", "Description": "پنجاه", "Target": 50, "Gift": 100},
  {"Key": "Arena1Win", "Title": "برنده", "Description": "ده برد", "Target": 10, "Gift": 80}
])"}};

const Entries kAllAvailable = {{"PlayingOffline", 20, "Available"},
                               {"PlayingOffline", 50, "Available"},
                               {"Arena1Win", 10, "Available"}};

void BindGloryHall(engine::Container& container) {
    // Eager makes the component along with the container, so its loading does not wait for the
    // first resolve.
    container.Bind<GloryHallRepository>().FromNewComponentOnRoot().Eager();
}

struct GloryHallRun : RepositoryRun {
    explicit GloryHallRun(const SavedData& saved = testing::WithDatabase(""),
                          const Content& content = kTitles)
        : RepositoryRun(BindGloryHall, content, saved) {}
    GloryHallRepository& hall() { return container().Resolve<GloryHallRepository>(); }
    // Loading takes frames, so a test calls this before it reads the list. A failed ASSERT ends
    // this helper but not the calling test.
    void Load() {
        ASSERT_TRUE(test().RunUntil([&] { return hall().IsLoaded(); }));
    }
};

TEST(GloryHallRepository, FirstStartWithAnEmptyTableWritesEveryTitleAvailable) {
    GloryHallRun run;
    run.Load();
    EXPECT_EQ(run.hall().Progression(), kAllAvailable);
    // The file holds key, target and status; titles, descriptions and gifts stay in the content
    // and are not saved.
    EXPECT_EQ(run.Stop().files.at(GloryHallRepository::kFileName),
              R"([{"Key":"PlayingOffline","Target":20,"Status":"Available"},)"
              R"({"Key":"PlayingOffline","Target":50,"Status":"Available"},)"
              R"({"Key":"Arena1Win","Target":10,"Status":"Available"}])");
}

TEST(GloryHallRepository, FirstStartWithLegacyRowsTakesThemAndAddsTheTitlesTheyLack) {
    GloryHallRun run(testing::WithDatabase(
        "INSERT INTO GloryHallDAO VALUES (1, 'Arena1Win', 't', 'd', 1, 10, 80, 'Selected'),"
        " (2, 'PlayingOffline', 't', 'd', 2, 20, 50, 'Completed');"));
    run.Load();
    // Legacy rows come first in their own order, with only key, target and status taken over. The
    // one title they lack, PlayingOffline with 50, is appended as available.
    EXPECT_EQ(run.hall().Progression(), (Entries{{"Arena1Win", 10, "Selected"},
                                                 {"PlayingOffline", 20, "Completed"},
                                                 {"PlayingOffline", 50, "Available"}}));
}

TEST(GloryHallRepository, StatusQueriesCountClaimedTitlesAndFindTheSelectedOne) {
    GloryHallRun run;
    run.Load();
    GloryHallRepository& hall = run.hall();
    EXPECT_EQ(hall.GetSelectedTitle(), std::nullopt);
    EXPECT_EQ(hall.GetDoneQuantity(), 0);
    hall.SetStatus("PlayingOffline", 20, "Completed");
    hall.SetStatus("PlayingOffline", 50, "Selected");
    hall.SetStatus("Arena1Win", 10, "Completed");
    // The selected title counts as done too: two Completed and one Selected make 3.
    EXPECT_EQ(hall.GetDoneQuantity(), 3);
    // The title text comes from the content entry that matches both key and target; here that is
    // the second one, with target 50.
    EXPECT_EQ(hall.GetSelectedTitle()->Title, "واژه‌یاب");
    EXPECT_EQ(hall.GetStatus("Arena1Win", 10), "Completed");
    // A known key with a target that is not in the list finds nothing, and the warning names the
    // pair as key, underscore, target.
    EXPECT_EQ(hall.GetStatus("Arena1Win", 11), std::nullopt);
    EXPECT_TRUE(
        run.test().log().ContainsAt(engine::LogLevel::Warning, "no state for Arena1Win_11"));
    // A pair that is not in the list is appended.
    hall.SetStatus("Extra", 1, "Completed");
    EXPECT_EQ(hall.Progression().back(), (GloryHallProgress{"Extra", 1, "Completed"}));
    EXPECT_NE(run.Stop()
                  .files.at(GloryHallRepository::kFileName)
                  .find(R"({"Key":"Extra","Target":1,"Status":"Completed"})"),
              std::string::npos);
}

TEST(GloryHallRepository, TheRestoreReplacesEveryEntryAndKeepsEveryTitle) {
    GloryHallRun run;
    run.Load();
    GloryHallRepository& hall = run.hall();
    // Set so that the restore has something to undo: the snapshot below does not mention this
    // title, so it must return to Available.
    hall.SetStatus("Arena1Win", 10, "Completed");

    // A snapshot with fewer titles than the content: the rest stay available.
    hall.SetProgression(std::vector<GloryHallDto>{{"PlayingOffline", 50, "Selected"}});
    // Restored entries lead, and the titles they lack follow in content order.
    const Entries restored = {{"PlayingOffline", 50, "Selected"},
                              {"PlayingOffline", 20, "Available"},
                              {"Arena1Win", 10, "Available"}};
    EXPECT_EQ(hall.Progression(), restored);
    // A snapshot without the array leaves everything as it is.
    hall.SetProgression(std::nullopt);
    EXPECT_EQ(hall.Progression(), restored);
    // An empty list is a restore, unlike a missing one: the selected title is dropped and every
    // title is available again, in content order.
    hall.SetProgression(std::vector<GloryHallDto>{});
    EXPECT_EQ(hall.Progression(), kAllAvailable);
}

TEST(GloryHallRepository, ALaterStartReadsTheFileAndAddsTitlesNewToTheContent) {
    GloryHallRun first;
    first.Load();
    first.hall().SetStatus("PlayingOffline", 20, "Selected");
    SavedData saved = first.Stop();
    const std::string written = saved.files.at(GloryHallRepository::kFileName);

    GloryHallRun same(saved);
    same.Load();
    EXPECT_EQ(same.hall().GetStatus("PlayingOffline", 20), "Selected");
    saved = same.Stop();
    EXPECT_EQ(saved.files.at(GloryHallRepository::kFileName), written);  // nothing new: unchanged

    Content more = kTitles;
    // Puts a fourth title in front of the closing bracket of the array; the leading comma joins it
    // to the third.
    more["glory-hall"].insert(more["glory-hall"].rfind(']'),
                              R"(,{"Key":"PlayingOnline","Title":"نو","Description":"",)"
                              R"("Target":5,"Gift":1})");
    GloryHallRun updated(saved, more);
    updated.Load();
    // The new title is added as available, while the status read from the older file is kept.
    EXPECT_EQ(updated.hall().GetStatus("PlayingOnline", 5), "Available");
    EXPECT_EQ(updated.hall().GetStatus("PlayingOffline", 20), "Selected");
}

TEST(GloryHallRepository, ChangesBeforeTheLoadEndsAreAppliedAfterIt) {
    GloryHallRun run;
    // Nothing is loaded yet, so these three calls are held back and must take effect in the order
    // they were made. The restore wipes out the first, so Arena1Win ends as Available; the last
    // comes after the restore and stays, so target 50 ends as Completed.
    run.hall().SetStatus("Arena1Win", 10, "Completed");
    run.hall().SetProgression(std::vector<GloryHallDto>{{"PlayingOffline", 20, "Selected"}});
    run.hall().SetStatus("PlayingOffline", 50, "Completed");
    run.Load();
    EXPECT_EQ(run.hall().Progression(), (Entries{{"PlayingOffline", 20, "Selected"},
                                                 {"PlayingOffline", 50, "Completed"},
                                                 {"Arena1Win", 10, "Available"}}));
}

TEST(GloryHallRepository, ACorruptFileIsKeptAsideAndEveryTitleStartsAvailable) {
    SavedData saved = testing::WithDatabase("");
    // Well-formed JSON, but the target is text where a number is expected, which makes the whole
    // file unreadable to the repository.
    saved.files[GloryHallRepository::kFileName] = R"([{"Key":"Arena1Win","Target":"10"}])";
    GloryHallRun run(saved);
    run.Load();
    EXPECT_EQ(run.hall().Progression(), kAllAvailable);
    const SavedData after = run.Stop();
    // The old bytes survive unchanged under the ".corrupt-1" name, and a new file with the
    // available titles takes the normal name.
    EXPECT_EQ(after.files.at("glory-hall-progression.json.corrupt-1"),
              R"([{"Key":"Arena1Win","Target":"10"}])");
    EXPECT_NE(after.files.at(GloryHallRepository::kFileName).find("Available"), std::string::npos);
}

}  // namespace
}  // namespace game
