/*
 * Binds the members of each record type to named columns and marks the primary key. Each
 * Descriptor function builds its object on the first call and returns that same object afterwards,
 * so the references stay valid and C++ makes the first call thread-safe. StepJournal builds its
 * SQL from the first two schemas.
 */
#include "game/persistence/TableRecords.h"

namespace game {

// StepJournal inserts rows by position, key and then value, so these two columns must keep their
// order.
const RecordDescriptor<PrefsDAO>& PrefsDAO::Descriptor() {
    static const RecordDescriptor<PrefsDAO> descriptor(
        "PrefsDAO", {MakeColumn<&PrefsDAO::Key>("Key", PrimaryKeyField),
                     MakeColumn<&PrefsDAO::Value>("Value")});
    return descriptor;
}

// StepJournal asks for "Key" and "Progress" by these texts when it adds to a counter; a renamed
// column has to change there too.
const RecordDescriptor<ProgressionDAO>& ProgressionDAO::Descriptor() {
    static const RecordDescriptor<ProgressionDAO> descriptor(
        "ProgressionDAO", {MakeColumn<&ProgressionDAO::Key>("Key", PrimaryKeyField),
                           MakeColumn<&ProgressionDAO::Progress>("Progress")});
    return descriptor;
}

const RecordDescriptor<AvatarShopDAO>& AvatarShopDAO::Descriptor() {
    static const RecordDescriptor<AvatarShopDAO> descriptor(
        "AvatarShopDAO",
        {MakeColumn<&AvatarShopDAO::Sku>("Sku", PrimaryKeyField),
         MakeColumn<&AvatarShopDAO::Fee>("Fee"), MakeColumn<&AvatarShopDAO::Currency>("Currency"),
         MakeColumn<&AvatarShopDAO::Title>("Title"),
         MakeColumn<&AvatarShopDAO::Description>("Description"),
         MakeColumn<&AvatarShopDAO::Status>("Status")});
    return descriptor;
}

// Id is the primary key and Key an ordinary column, so several rows can share one Key.
const RecordDescriptor<QuestDAO>& QuestDAO::Descriptor() {
    static const RecordDescriptor<QuestDAO> descriptor(
        "QuestDAO",
        {MakeColumn<&QuestDAO::Id>("Id", PrimaryKeyField), MakeColumn<&QuestDAO::Key>("Key"),
         MakeColumn<&QuestDAO::Title>("Title"), MakeColumn<&QuestDAO::Description>("Description"),
         MakeColumn<&QuestDAO::Target>("Target"), MakeColumn<&QuestDAO::Gift>("Gift"),
         MakeColumn<&QuestDAO::IsDone>("IsDone")});
    return descriptor;
}

const RecordDescriptor<ExtraWordDAO>& ExtraWordDAO::Descriptor() {
    static const RecordDescriptor<ExtraWordDAO> descriptor(
        "ExtraWordDAO", {MakeColumn<&ExtraWordDAO::Id>("Id", PrimaryKeyField),
                         MakeColumn<&ExtraWordDAO::ExtraWord>("ExtraWord"),
                         MakeColumn<&ExtraWordDAO::IsFound>("IsFound")});
    return descriptor;
}

// The column list follows the struct's member order, as in the other tables; a new member needs
// its column at the matching place.
const RecordDescriptor<GloryHallDAO>& GloryHallDAO::Descriptor() {
    static const RecordDescriptor<GloryHallDAO> descriptor(
        "GloryHallDAO",
        {MakeColumn<&GloryHallDAO::Id>("Id", PrimaryKeyField),
         MakeColumn<&GloryHallDAO::Key>("Key"), MakeColumn<&GloryHallDAO::Title>("Title"),
         MakeColumn<&GloryHallDAO::Description>("Description"),
         MakeColumn<&GloryHallDAO::Ordering>("Ordering"),
         MakeColumn<&GloryHallDAO::Target>("Target"), MakeColumn<&GloryHallDAO::Gift>("Gift"),
         MakeColumn<&GloryHallDAO::Status>("Status")});
    return descriptor;
}

}  // namespace game
