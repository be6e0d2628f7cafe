/*
 * Runs StoredDeviceInfo on throwaway folders and checks the id it gives, the file it leaves and
 * the errors it logs. Storing goes on in the background, so a test calls WaitUntilStored before it
 * looks at the file or the log. A second object on the same folder plays the next start of the
 * program and must read back the same id.
 */
#include "engine/platform/DeviceInfo.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {
using engine::testing::TempFolder;

TEST(DeviceInfoTest, IdIsAVersion4UuidMadeOnceAndKept) {
    const TempFolder folder;
    StoredDeviceInfo first(folder.path());
    const std::string id = first.UniqueId();
    first.WaitUntilStored();  // written off the main thread
    EXPECT_TRUE(StoredDeviceInfo::IsUuid(id)) << id;
    // In a UUID's text the version digit is at index 14 and the variant digit at index 19. The
    // variant's top two bits are 10, which leaves 8, 9, a or b.
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    EXPECT_EQ(ReadWholeFile(folder.path() / StoredDeviceInfo::kFileName), id + "\n");

    const StoredDeviceInfo again(folder.path());
    EXPECT_EQ(again.UniqueId(), id);
}

TEST(DeviceInfoTest, TwoInstallationsGetDifferentIds) {
    const TempFolder a, b;
    EXPECT_NE(StoredDeviceInfo(a.path()).UniqueId(), StoredDeviceInfo(b.path()).UniqueId());
}

TEST(DeviceInfoTest, AFileWithoutAnIdIsSetAsideAndReplaced) {
    const TempFolder folder;
    const auto file = folder.path() / StoredDeviceInfo::kFileName;
    std::ofstream(file) << "not an id";
    const LogCapture log;
    StoredDeviceInfo info(folder.path());
    info.WaitUntilStored();
    EXPECT_TRUE(StoredDeviceInfo::IsUuid(info.UniqueId()));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "device id"));
    EXPECT_EQ(ReadWholeFile(folder.path() / "device-id.corrupt-1"), "not an id");
    EXPECT_EQ(StoredDeviceInfo(folder.path()).UniqueId(), info.UniqueId());
}

TEST(DeviceInfoTest, AnUnwritableFolderStillGivesAnIdForThisRun) {
    const TempFolder folder;
    const LogCapture log;
    StoredDeviceInfo info(folder.path() / "missing");
    info.WaitUntilStored();
    EXPECT_TRUE(StoredDeviceInfo::IsUuid(info.UniqueId()));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "this run only"));
}

}  // namespace
}  // namespace engine
