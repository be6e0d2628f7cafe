#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/EPrefsType.h"

namespace game {

// The preference rows for any code: text values under an EPrefsType member's name or a
// raw key. Every call is one statement on the database; nothing is cached.
class CPrefsManager {
public:
    static std::optional<std::string> Get(EPrefsType key) { return Get(ToString(key)); }
    // Nothing when there is no row.
    static std::optional<std::string> Get(std::string_view key);
    // Inserts or replaces the row; an empty optional stores NULL.
    static void Set(std::string_view key, const std::optional<std::string>& val);
    static void Set(EPrefsType key, const std::optional<std::string>& val) {
        Set(ToString(key), val);
    }
    static bool Has(EPrefsType key) { return Has(ToString(key)); }
    // The row exists and its value is not empty.
    static bool Has(std::string_view key);
    // True when a row was deleted.
    static bool Delete(EPrefsType key);
};

}  // namespace game
