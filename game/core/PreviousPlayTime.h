#pragma once

#include <string>
#include <string_view>

#include "game/core/SimpleSingleton.h"

namespace game {

// The local date and time of the last focus loss or quit, in player prefs.
// Made by the first day check of the run; from then on it saves on every focus
// loss and quit, after the other handlers of that key.
class PreviousPlayTime : public SimpleSingleton<PreviousPlayTime> {
public:
    static constexpr std::string_view prefKey = "previous-playing-time";

    // The stored text ("yyyy-MM-ddTHH:mm:ss.fff"), or "" when none is stored.
    std::string Load() const;
    void SavePreviousPlay();

protected:
    void Init() override;
};

}  // namespace game
