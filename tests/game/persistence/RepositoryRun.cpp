/*
 * Starts and stops one headless run of the game for the persistence tests. The constructor first
 * writes the saved files, prefs and content assets, and then builds and starts the container, so
 * the services find their data in place. Stop tears the run down and collects what it left, in the
 * form another run can start from. The two free functions prepare such data by running SQL on the
 * database bytes.
 */
#include "tests/game/persistence/RepositoryRun.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "game/persistence/DatabaseBindings.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

namespace game::testing {
namespace fs = std::filesystem;

RepositoryRun::RepositoryRun(const engine::Installer& bindings, const Content& content,
                             const SavedData& saved) {
    for (const auto& [name, bytes] : saved.files)
        engine::WriteFileAtomically(test().dataFolder() / name, bytes);
    engine::PlayerPrefs& prefs = test().prefs();
    for (const auto& [key, value] : saved.prefs) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            prefs.SetInt(key, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            prefs.SetFloat(key, *f);
        } else {
            prefs.SetString(key, std::get<std::string>(value));
        }
    }
    // Without content, no catalogue is written and no assets are installed here.
    if (!content.empty()) {
        std::string catalog = "[";
        for (const auto& [key, json] : content) {
            core_.WritePackageFile("content/" + key + ".json", json);
            // The catalogue starts as "[", so a size above 1 means an entry is already there and a
            // comma is needed.
            catalog += std::string(catalog.size() > 1 ? "," : "") + R"({"key":")" + key +
                       R"(","type":"text","path":"content/)" + key + R"(.json"})";
        }
        core_.WritePackageFile("catalog/content.json", catalog + "]");
        core_.InstallAssets();
    }

    engine::Runtime& runtime = test().runtime();
    root_ = &runtime.PersistentScene().CreateObject("ProjectContext");
    // The guard lives until the constructor returns, so waking is held back until Inject has
    // filled the objects.
    auto deferral = runtime.DeferAwake();
    container_ = std::make_unique<engine::Container>(
        runtime, *root_, engine::Container::HierarchyScope::RootSubtree);
    BindDatabaseServices(*container_);
    bindings(*container_);
    container_->Start();
    container_->Inject(*root_);
}

RepositoryRun::~RepositoryRun() {
    // Stop resets the container, so a run that a test has already stopped is not torn down twice.
    if (container_)
        Stop();
}

fs::path RepositoryRun::DataFile(const std::string& name) const {
    return core_.test.dataFolder() / name;
}

std::optional<std::string> RepositoryRun::ReadDataFile(const std::string& name) const {
    return engine::ReadWholeFile(DataFile(name));
}

SavedData RepositoryRun::Stop() {
    // The objects go before the container whose services they may use. The folder is read only
    // after both are gone, so that writes made while closing are included.
    test().runtime().DestroyImmediate(*root_);
    container_.reset();
    SavedData saved;
    for (const auto& entry : fs::directory_iterator(test().dataFolder())) {
        if (entry.is_regular_file())
            saved.files[entry.path().filename()] = *engine::ReadWholeFile(entry.path());
    }
    saved.prefs = test().prefs().AllValues();
    return saved;
}

SavedData WithDatabase(const std::string& statements) {
    SavedData saved;
    saved.files["Quorel.db"] = *engine::ReadWholeFile(ShippedSeed());
    ExecuteOn(saved, statements);
    return saved;
}

void ExecuteOn(SavedData& saved, const std::string& statements) {
    TempFolder folder;
    const fs::path file = folder.path() / "Quorel.db";
    // SQLite works on a file, so the bytes go out to a temporary folder and come back changed.
    // Saved data without a Quorel.db makes at() throw.
    engine::WriteFileAtomically(file, saved.files.at("Quorel.db"));
    RawExec(file, statements);
    saved.files["Quorel.db"] = *engine::ReadWholeFile(file);
}

}  // namespace game::testing
