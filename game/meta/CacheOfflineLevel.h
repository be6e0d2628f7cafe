#pragma once

#include "game/core/SingletonExistingMono.h"

namespace game {

// The chosen game's counter, read once when the map wakes, for the level buttons.
class CacheOfflineLevel : public SingletonExistingMono<CacheOfflineLevel> {
public:
    int currentOfflineLevel = 0;

    // 0 while no map is awake.
    static int CurrentOfflineLevel() {
        const CacheOfflineLevel* cache = Ins();
        return cache != nullptr ? cache->currentOfflineLevel : 0;
    }

protected:
    void Awake() override;
};

}  // namespace game
