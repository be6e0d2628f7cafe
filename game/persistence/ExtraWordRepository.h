#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"
#include "game/persistence/ProgressFile.h"

namespace engine {
class Paths;
class TaskScheduler;
}  // namespace engine

namespace game {
class DurableStep;
class QuorelContext;
}  // namespace game

namespace game::FileRepository {

// Every extra word the player has found, in the order found, kept in "extra-words.json".
// Loads when it starts. Words added before the load has finished are kept and come
// after the loaded ones; the file is first written once the load is done.
class ExtraWordRepository final : public engine::Component, public engine::Injectable {
public:
    static constexpr const char* kFileName = "extra-words.json";
    // How often a first start checks whether the database is open.
    static constexpr double kDatabasePollSeconds = 0.01;

    bool IsLoaded() const { return loaded_; }
    const std::vector<std::string>& FoundExtraWords() const { return foundExtraWord; }

    bool Has(std::string_view word) const;
    // Appends without a duplicate check (the caller asks Has first), then saves.
    void Add(std::string newFoundExtraWord);
    // The same as a part of a step (with the counters of the found word): the file
    // and the list change once the step holds. Before the load has ended the word
    // is added as Add adds it.
    void Add(DurableStep& step, std::string newFoundExtraWord);
    // Writes the list without waiting; nothing before the load ends.
    void Save();
    // Blocks until what was saved is on the disk.
    void Flush() {
        if (file_)
            file_->Flush();
    }
    // The text of the file for these words.
    static std::string Serialize(const std::vector<std::string>& words);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> Load();

    std::vector<std::string> foundExtraWord;
    std::filesystem::path path;
    QuorelContext* quorelContext = nullptr;
    bool loaded_ = false;
    std::unique_ptr<ProgressFile> file_;
    engine::Task<> loading_;

    // Engine services.
    engine::Paths* paths_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game::FileRepository
