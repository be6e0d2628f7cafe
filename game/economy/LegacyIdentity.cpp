/*
 * Caches three identity strings, each read from its preference row at Init. The setters replace
 * the cached string first and then write it to the row, so the getters need no further read.
 */
#include "game/economy/LegacyIdentity.h"

#include <optional>
#include <utility>

#include "engine/platform/DeviceInfo.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameRuntime.h"
#include "game/persistence/CPrefsManager.h"

namespace game {

void UserIdManager::Init() {
    // The default stands in for a missing row; a row holding an empty text keeps it.
    userId_ = CPrefsManager::Get(EPrefsType::UserId).value_or(std::string(kDefault));
}

void UserIdManager::SetUserId(std::string userId) {
    userId_ = std::move(userId);
    CPrefsManager::Set(EPrefsType::UserId, userId_);
}

void UserNameManager::Init() {
    const std::optional<std::string> stored = CPrefsManager::Get(EPrefsType::UserName);
    // The device identifier is not written back, so the row stays missing until SetUsername is
    // called.
    username_ =
        stored ? *stored : GameRuntime::Get().Services().Get<engine::DeviceInfo>().UniqueId();
}

void UserNameManager::SetUsername(std::string username) {
    username_ = std::move(username);
    CPrefsManager::Set(EPrefsType::UserName, username_);
}

void PlayerGuid::Init() {
    guid_ = CPrefsManager::Get(EPrefsType::PlayerGuid).value_or("");
}

void PlayerGuid::CheckForServerSync(std::string userDataId) {
    guid_ = std::move(userDataId);
    CPrefsManager::Set(EPrefsType::PlayerGuid, guid_);
}

}  // namespace game
