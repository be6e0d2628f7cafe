#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateRegistry.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

// The test runtime installs the source tree's assets: the shipped catalogue
// must load without a complaint, and every file it names must be there.
TEST(ShippedCatalogTest, LoadsCleanlyAndEveryFileExists) {
    engine::testing::TestRuntime test;
    ServiceRegistry& services = test.runtime().Services();
    ASSERT_NE(services.TryGet<TemplateRegistry>(), nullptr);
    ASSERT_NE(services.TryGet<Resources>(), nullptr);
    const AssetCatalog& catalog = services.Get<AssetCatalog>();
    for (const auto& line : test.log().Lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
        EXPECT_EQ(line.text.find("Asset catalogue"), std::string::npos) << line.text;
    }
    EXPECT_FALSE(catalog.Entries().empty());
    for (const AssetEntry& entry : catalog.Entries()) {
        if (entry.type == AssetType::Template)
            continue;
        EXPECT_TRUE(std::filesystem::is_regular_file(test.paths().PackageFolder() / entry.path))
            << entry.catalogFile << ": " << entry.key << " -> " << entry.path;
    }
}

}  // namespace
}  // namespace engine
