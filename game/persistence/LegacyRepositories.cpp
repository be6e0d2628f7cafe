/*
 * Lookups and updates on the legacy tables, with state held in a Status word or an IsDone flag.
 * Simple operations pass column conditions to the database, by sku or by key and target. The
 * selections that need one row per key read the whole table and filter it in memory, so their
 * results follow the order in which the rows are read.
 */
#include "game/persistence/LegacyRepositories.h"

#include <algorithm>

#include "game/core/Status.h"

namespace game::Concrete {

void AvatarShopRepository::Buy(std::string_view sku) {
    UpdateStatus(sku, Status::BOUGHT);
}

std::optional<AvatarShopDAO> AvatarShopRepository::Get(std::string_view sku) {
    return Orm.FirstColumnName<AvatarShopDAO>({{"Sku", sku}});
}

void AvatarShopRepository::Own(std::string_view sku) {
    // This order matters: the old owner is demoted first, then sku is promoted. Reversed, the
    // demotion would also hit the new owner. With A owned and B bought, Own(B) leaves A bought and
    // B owned.
    Update("Status", Status::BOUGHT, {{"Status", Status::OWNED}});
    Update("Status", Status::OWNED, {{"Sku", sku}});
}

std::optional<AvatarShopDAO> AvatarShopRepository::GetOwned() {
    return Orm.FirstColumnName<AvatarShopDAO>({{"Status", Status::OWNED}});
}

void AvatarShopRepository::UpdateStatus(std::string_view Sku, std::string_view status) {
    Update("Status", status, {{"Sku", Sku}});
}

void AvatarShopRepository::MakeFreeIfIsForSale(std::string_view sku) {
    const auto row = Get(sku);
    // The check keeps an owned avatar from dropping back to bought. An unknown sku changes
    // nothing.
    if (row && row->Status == Status::FOR_SALE)
        UpdateStatus(sku, Status::BOUGHT);
}

std::vector<QuestDAO> QuestRepository::GetAvailable() {
    std::vector<QuestDAO> kept;
    for (auto& row : GetAll()) {
        if (row.IsDone)
            continue;
        // Done rows were skipped above, so they do not use up their key. Rows A1 done, A2 open, A3
        // open and B1 open give A2 and B1. The first row read wins, even if a later one has a
        // smaller target.
        const bool seen = std::any_of(kept.begin(), kept.end(),
                                      [&](const QuestDAO& k) { return k.Key == row.Key; });
        if (!seen)
            kept.push_back(std::move(row));
    }
    return kept;
}

int QuestRepository::GetDoneQuantity() {
    // A count that yields no value is reported as 0.
    return Orm.Count<QuestDAO>("IsDone", 1).value_or(0);
}

std::optional<QuestDAO> QuestRepository::Get(std::string_view key, int target) {
    return Orm.FirstColumnName<QuestDAO>({{"Key", key}, {"Target", target}});
}

void QuestRepository::Complete(std::string_view key, int target) {
    Update("IsDone", true, {{"Key", key}, {"Target", target}});
}

std::optional<QuestDAO> QuestRepository::GetFirstUnCompleted(std::string_view key, int /*target*/) {
    return Orm.FirstColumnName<QuestDAO>({{"Key", key}, {"IsDone", false}});
}

void QuestRepository::DoneTill(std::string_view key, int target) {
    std::vector<SqlStatement> updates;
    for (const auto& row : GetAll()) {
        // The target itself is included: with steps 10, 20 and 30, a target of 20 marks 10 and 20.
        // Steps already done are simply set again.
        if (row.Key != key || row.Target > target)
            continue;
        updates.push_back(VexaQueryBuilder::UpdateItemsByFieldName(
            QuestDAO::Descriptor().Schema(), "IsDone", true,
            {{"Key", row.Key}, {"Target", row.Target}}));
    }
    Orm.Transaction(updates);
}

std::vector<QuestDAO> QuestRepository::GetProgressForServer() {
    std::vector<QuestDAO> best;
    for (auto& row : GetAll()) {
        if (!row.IsDone)
            continue;
        // Done targets 10, 30 and 20 of one key leave 30. The larger row replaces the kept one in
        // place, so the key holds its position, and on equal targets the earlier row stays.
        const auto it = std::find_if(best.begin(), best.end(),
                                     [&](const QuestDAO& b) { return b.Key == row.Key; });
        if (it == best.end()) {
            best.push_back(std::move(row));
        } else if (row.Target > it->Target) {
            *it = std::move(row);
        }
    }
    return best;
}

void QuestRepository::ResetDailyQuests() {
    for (const auto& row : GetAll()) {
        // The word may stand anywhere in the key, not only at its start.
        if (row.Key.find("Daily") == std::string::npos)
            continue;
        Update("IsDone", false, {{"Key", row.Key}, {"Target", row.Target}});
    }
}

int GloryHallRepository::GetDoneQuantity() {
    // A row has one status at a time, so the two counts cannot overlap.
    return Orm.Count<GloryHallDAO>("Status", Status::COMPLETED).value_or(0) +
           Orm.Count<GloryHallDAO>("Status", Status::SELECTED).value_or(0);
}

std::optional<GloryHallDAO> GloryHallRepository::GetSelected() {
    return Orm.FirstColumnName<GloryHallDAO>({{"Status", Status::SELECTED}});
}

void GloryHallRepository::SetStatus(std::string_view key, int target, std::string_view status) {
    Update("Status", status, {{"Key", key}, {"Target", target}});
}

std::optional<GloryHallDAO> GloryHallRepository::Get(std::string_view key, int target) {
    return Orm.FirstColumnName<GloryHallDAO>({{"Key", key}, {"Target", target}});
}

std::optional<std::string> GloryHallRepository::GetName(std::string_view key, int target) {
    const auto row = Get(key, target);
    // Nothing means there is no such row, which is distinct from a row whose title is empty.
    if (!row)
        return std::nullopt;
    return row->Title;
}

std::vector<ExtraWordDAO> ExtraWordRepository::GetAllFound() {
    return Orm.Read<ExtraWordDAO>({{"IsFound", true}});
}

}  // namespace game::Concrete
