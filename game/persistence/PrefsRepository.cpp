/*
 * Looks up and deletes preference rows by key through the ORM. Has is built on Get, so a missing
 * row, a NULL and an empty text all count as absent there.
 */
#include "game/persistence/PrefsRepository.h"

namespace game::Concrete {

std::optional<std::string> PrefsRepository::Get(std::string_view key) {
    auto row = Orm.FirstColumnName<PrefsDAO>("Key", key);
    if (!row)
        return std::nullopt;
    return row->Value.value_or(std::string());
}

bool PrefsRepository::Has(std::string_view key) {
    const auto value = Get(key);
    return value && !value->empty();
}

bool PrefsRepository::DeleteByKey(std::string_view key) {
    return Orm.Delete<PrefsDAO>("Key", key);
}

}  // namespace game::Concrete
