#pragma once

#include <string_view>
#include <vector>

#include "game/persistence/Repository.h"
#include "game/persistence/TableRecords.h"

namespace game::Concrete {

// The progression counters. Every seed counter has a row once the database is open;
// writes to a key without a row change nothing.
class ProgressionRepository : public Repository<ProgressionDAO> {
public:
    using Repository::Repository;

    // A key is daily when it contains "Daily", letter case included.
    static bool IsDaily(std::string_view key);

    std::vector<ProgressionDAO> GetAllExceptDaily();
    // Adds inside SQLite, so an increment never reads and writes back.
    void Increment(std::string_view key, int value);
    void IncrementOne(std::string_view key) { Increment(key, 1); }
    // 0 for a key without a row.
    int Get(std::string_view key);
    void Set(std::string_view key, int value);
    void SetIfItsMore(std::string_view key, int val);
    // Every daily counter to 0, all or none.
    void ResetDailyProgression();
};

}  // namespace game::Concrete
