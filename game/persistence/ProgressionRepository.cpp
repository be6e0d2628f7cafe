/*
 * Turns counter operations into queries on the Progress column of the row with the given key. A
 * missing row reads as 0 and a write does not create it, so Set followed by Get on an unknown key
 * still gives 0.
 */
#include "game/persistence/ProgressionRepository.h"

namespace game::Concrete {

// Stricter than FileRepository::QuestRepository::IsDaily, which ignores letter case: "dailyWins"
// is daily there but not here.
bool ProgressionRepository::IsDaily(std::string_view key) {
    return key.find("Daily") != std::string_view::npos;
}

std::vector<ProgressionDAO> ProgressionRepository::GetAllExceptDaily() {
    std::vector<ProgressionDAO> rows = GetAll();
    std::erase_if(rows, [](const ProgressionDAO& row) { return IsDaily(row.Key); });
    return rows;
}

void ProgressionRepository::Increment(std::string_view key, int value) {
    Orm.AddToCurrentValue<ProgressionDAO>("Key", key, "Progress", value);
}

int ProgressionRepository::Get(std::string_view key) {
    const auto row = Orm.FirstColumnName<ProgressionDAO>("Key", key);
    return row ? row->Progress : 0;
}

void ProgressionRepository::Set(std::string_view key, int value) {
    Orm.Update<ProgressionDAO>("Progress", value, {{"Key", key}});
}

void ProgressionRepository::SetIfItsMore(std::string_view key, int val) {
    // With 7 stored, 5 and 7 write nothing and 9 becomes the new value.
    if (Get(key) < val)
        Set(key, val);
}

void ProgressionRepository::ResetDailyProgression() {
    std::vector<SqlStatement> updates;
    for (const auto& row : GetAll()) {
        if (!IsDaily(row.Key))
            continue;
        updates.push_back(VexaQueryBuilder::UpdateItemsByFieldName(
            ProgressionDAO::Descriptor().Schema(), "Progress", 0, {{"Key", row.Key}}));
    }
    if (!updates.empty())
        Orm.Transaction(updates);
}

}  // namespace game::Concrete
