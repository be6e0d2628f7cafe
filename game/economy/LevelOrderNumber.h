#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class PlayerPrefs;
class Random;
class TaskScheduler;
}  // namespace engine

namespace game {

class QuorelContext;

// The player's level order: a number from 1 to 50, chosen once, that picks one
// of the tables mapping the level numbers the player sees to stored level ids,
// so that players meet the stored levels in different orders.
class LevelOrderNumber final : public engine::Component, public engine::Injectable {
public:
    static constexpr std::string_view prefKey = "level-order";
    static constexpr int kFirst = 1;
    static constexpr int kLast = 50;
    // Player-facing levels come in blocks of this many.
    static constexpr int kBlock = 50;

    // 0 until the first load has chosen it.
    int Num() const { return num_; }
    // The loaded table, flattened: position p describes stored level p + 1, its
    // value that level's place in a block of kBlock. Absent until loaded.
    const std::optional<std::vector<int>>& Orders() const { return orders_; }

    // The stored level id for a player-facing level. A level past the stored
    // ones takes its place in the table's last block (logged once); a place the
    // table lacks gives 1. Before the table is loaded the answer is 1, and a
    // level below 1 counts as level 1; both are logged.
    int GetRandomId(int selectedLevel) const;
    // A restored cloud save: writes the number and loads its table again. A
    // number outside 1..50 names no table; it is refused with a log line.
    void Set(int newValue);
    void Save();
    // Chooses the number (stored key, else the legacy row, else a random one),
    // then loads its table.
    engine::Task<> Initialize();
    // A table file's text, flattened; throws when it is not a list of lists of
    // whole numbers within int's range.
    static std::vector<int> ParseOrders(std::string_view text);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    static bool InRange(int num) { return num >= kFirst && num <= kLast; }
    // False when the legacy row holds no whole number: then nothing is written.
    bool ChooseNum();
    engine::Task<> LoadOrders();

    int num_ = 0;
    std::optional<std::vector<int>> orders_;
    mutable bool pastStoredLevelsLogged_ = false;
    engine::PlayerPrefs* prefs_ = nullptr;  // engine services, for the run
    engine::TaskScheduler* scheduler_ = nullptr;
    engine::Random* random_ = nullptr;
    QuorelContext* quorelContext_ = nullptr;  // same container, lives for the run
};

}  // namespace game
