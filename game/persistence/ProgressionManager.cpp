/*
 * Forwards the calls to the progression repository of the latest database context. The context is
 * looked up each time, so a call made before one exists throws instead of reading as 0.
 */
#include "game/persistence/ProgressionManager.h"

#include "game/persistence/QuorelContext.h"

namespace game {

int ProgressionManager::Get(std::string_view key) {
    return QuorelContext::Ins().Progression().Get(key);
}

void ProgressionManager::IncrementOne(std::string_view key) {
    QuorelContext::Ins().Progression().IncrementOne(key);
}

void ProgressionManager::Set(std::string_view key, int value) {
    QuorelContext::Ins().Progression().Set(key, value);
}

void ProgressionManager::SetIfItsMore(std::string_view key, int val) {
    QuorelContext::Ins().Progression().SetIfItsMore(key, val);
}

}  // namespace game
