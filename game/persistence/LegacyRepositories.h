#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/Repository.h"
#include "game/persistence/TableRecords.h"

// The tables of an earlier storage scheme. The game reads them once to carry their rows
// over into the newer stores; the other operations are kept for that scheme's data.
namespace game::Concrete {

class AvatarShopRepository : public Repository<AvatarShopDAO> {
public:
    using Repository::Repository;

    void Buy(std::string_view sku);
    std::optional<AvatarShopDAO> Get(std::string_view sku);
    // The one owned avatar becomes sku; the previously owned one becomes bought.
    void Own(std::string_view sku);
    std::optional<AvatarShopDAO> GetOwned();
    void UpdateStatus(std::string_view Sku, std::string_view status);
    void MakeFreeIfIsForSale(std::string_view sku);
};

class QuestRepository : public Repository<QuestDAO> {
public:
    using Repository::Repository;

    // Per key, the first step that is not done, in table order.
    std::vector<QuestDAO> GetAvailable();
    int GetDoneQuantity();
    std::optional<QuestDAO> Get(std::string_view key, int target);
    void Complete(std::string_view key, int target);
    // The first step of the key that is not done; the target is not used.
    std::optional<QuestDAO> GetFirstUnCompleted(std::string_view key, int target);
    // Marks every step of the key up to the target done, in one transaction.
    void DoneTill(std::string_view key, int target);
    // Per key, the done step with the largest target; keys in order of first appearance.
    std::vector<QuestDAO> GetProgressForServer();
    // Steps whose key contains "Daily" (letter case included) become not done.
    void ResetDailyQuests();
};

class GloryHallRepository : public Repository<GloryHallDAO> {
public:
    using Repository::Repository;

    // Completed plus selected titles.
    int GetDoneQuantity();
    std::optional<GloryHallDAO> GetSelected();
    void SetStatus(std::string_view key, int target, std::string_view status);
    std::optional<GloryHallDAO> Get(std::string_view key, int target);
    std::optional<std::string> GetName(std::string_view key, int target);
};

class ExtraWordRepository : public Repository<ExtraWordDAO> {
public:
    using Repository::Repository;

    std::vector<ExtraWordDAO> GetAllFound();
};

}  // namespace game::Concrete
