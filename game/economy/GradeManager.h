#pragma once

#include <functional>
#include <string>

#include "game/core/SimpleSingleton.h"
#include "game/economy/HudSlot.h"

namespace game {

// The player's grade for the run. Not stored: the first use computes it from
// the word-level counter; victories move it through XpManager.
class GradeManager : public SimpleSingleton<GradeManager> {
public:
    int Grade = 1;

    // Grade + 1, then UpdateHud.
    void AddOne();
    // Tells the grade widget (the grade as decimal text), then fires "OnLevelUp".
    void UpdateHud();
    // Only ever raises the grade; fires nothing.
    void CheckWithBackend(int grade);
    void SetHudSync(std::function<void(const std::string&)> callback,
                    const engine::Object* owner = nullptr) {
        hudSync_.Set(std::move(callback), owner);
    }

protected:
    void Init() override { Load(); }

private:
    void Load();

    HudSlot<const std::string&> hudSync_;
};

}  // namespace game
