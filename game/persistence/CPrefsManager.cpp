/*
 * Forwards preference lookups, writes and deletions to the Prefs object of the shared
 * QuorelContext.
 */
#include "game/persistence/CPrefsManager.h"

#include "game/persistence/QuorelContext.h"

namespace game {

std::optional<std::string> CPrefsManager::Get(std::string_view key) {
    return QuorelContext::Ins().Prefs().Get(key);
}

// The row is written whole, so an empty optional replaces an earlier text with NULL and does not
// remove the row.
void CPrefsManager::Set(std::string_view key, const std::optional<std::string>& val) {
    PrefsDAO row;
    row.Key = std::string(key);
    row.Value = val;
    QuorelContext::Ins().Prefs().InsertOrReplace(row);
}

bool CPrefsManager::Has(std::string_view key) {
    return QuorelContext::Ins().Prefs().Has(key);
}

bool CPrefsManager::Delete(EPrefsType key) {
    return QuorelContext::Ins().Prefs().DeleteByKey(ToString(key));
}

}  // namespace game
