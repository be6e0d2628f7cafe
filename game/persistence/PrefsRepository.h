#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/EPrefsType.h"
#include "game/persistence/Repository.h"
#include "game/persistence/TableRecords.h"

namespace game::Concrete {

// The preference rows: text values under text keys, compared exactly.
class PrefsRepository : public Repository<PrefsDAO> {
public:
    using Repository::Repository;

    std::optional<std::string> Get(EPrefsType key) { return Get(ToString(key)); }
    // Nothing when there is no row; a row holding NULL gives empty text.
    std::optional<std::string> Get(std::string_view key);
    // The row exists and its value is not empty.
    bool Has(std::string_view key);
    // True when a row was deleted.
    bool DeleteByKey(std::string_view key);
};

}  // namespace game::Concrete
