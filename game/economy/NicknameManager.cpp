/*
 * Cleans nicknames and keeps the current one in memory, with player prefs behind it. Stored,
 * legacy and newly set text all pass through Clean; only the built-in default is taken as it is.
 * Load writes nothing back.
 */
#include "game/economy/NicknameManager.h"

#include <optional>

#include "engine/platform/Utf8.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Defaults.h"
#include "game/core/GameRuntime.h"
#include "game/persistence/CPrefsManager.h"

namespace game {
namespace {

engine::PlayerPrefs& Prefs() {
    return GameRuntime::Get().Services().Get<engine::PlayerPrefs>();
}

bool IsControl(char32_t c) {
    // U+2028 and U+2029 lie outside the control ranges but are line and paragraph separators.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string NicknameManager::Clean(std::string_view nickname) {
    std::u32string kept;
    for (const char32_t c : engine::DecodeUtf8(nickname)) {
        // Only kept code points count: of 30 with 6 controls among them, all 24 others stay.
        if (kept.size() == kMaxLength)
            break;
        if (!IsControl(c))
            kept.push_back(c);
    }
    return engine::EncodeUtf8(kept);
}

void NicknameManager::Load() {
    engine::PlayerPrefs& prefs = Prefs();
    // The test is for the key, so a stored empty nickname stays empty.
    if (prefs.HasKey(prefKey)) {
        nickname_ = Clean(prefs.GetString(prefKey));
        return;
    }
    // The legacy value is read, not moved: the key is written by the next Set only.
    const std::optional<std::string> legacy = CPrefsManager::Get(EPrefsType::Nickname);
    nickname_ = legacy ? Clean(*legacy) : std::string(Defaults::DEFAULT_NICKNAME);
}

void NicknameManager::Set(std::string_view nickname) {
    nickname_ = Clean(nickname);
    Prefs().SetString(prefKey, nickname_);
}

}  // namespace game
