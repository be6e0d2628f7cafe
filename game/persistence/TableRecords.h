#pragma once

#include <optional>
#include <string>

#include "game/persistence/RecordDescriptor.h"

namespace game {

// The six tables of the game database. Member order is column order; the first member
// of each is the primary key.

// A preference row (CPrefsManager).
struct PrefsDAO : EntityBase {
    std::string Key;
    // Nothing is stored as NULL; a stored NULL reads back as empty text.
    std::optional<std::string> Value;
    static const RecordDescriptor<PrefsDAO>& Descriptor();
};

// A progression counter (ProgressionManager).
struct ProgressionDAO : EntityBase {
    std::string Key;
    int Progress = 0;
    static const RecordDescriptor<ProgressionDAO>& Descriptor();
};

// Legacy: the avatar catalogue of an earlier storage scheme, ownership in Status.
struct AvatarShopDAO : EntityBase {
    std::string Sku;
    int Fee = 0;
    std::string Currency;
    std::string Title;
    std::string Description;
    std::string Status;
    static const RecordDescriptor<AvatarShopDAO>& Descriptor();
};

// Legacy: one quest step per key and target; also the record of an available quest.
struct QuestDAO : EntityBase {
    int Id = 0;
    std::string Key;
    std::string Title;
    std::string Description;
    int Target = 0;
    int Gift = 0;
    bool IsDone = false;
    static const RecordDescriptor<QuestDAO>& Descriptor();
};

// Legacy: extra words and whether each was found.
struct ExtraWordDAO : EntityBase {
    int Id = 0;
    std::string ExtraWord;
    bool IsFound = false;
    static const RecordDescriptor<ExtraWordDAO>& Descriptor();
};

// Legacy: glory-hall titles with their state in Status.
struct GloryHallDAO : EntityBase {
    int Id = 0;
    std::string Key;
    std::string Title;
    std::string Description;
    int Ordering = 0;
    int Target = 0;
    int Gift = 0;
    std::string Status;
    static const RecordDescriptor<GloryHallDAO>& Descriptor();
};

// Not a table: one item of the gold-shop listing.
struct GoldShopDAO {
    std::string Sku;
    std::string Icon;
    std::string Title;
    int ZubEarning = 0;  // the main currency the item grants
    int PriceWithDiscount = 0;
    int DiscountPercentage = 0;
    int PriceWithoutDiscount = 0;
};

}  // namespace game
