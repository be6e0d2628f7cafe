#pragma once

#include <functional>

#include "game/core/EventHandler.h"
#include "game/core/SimpleSingleton.h"
#include "game/economy/HudSlot.h"

namespace game {

// The XP gathered within the current grade, for the run. Not stored: the first
// use computes it from the word and Sudoku counters together.
class XpManager : public SimpleSingleton<XpManager> {
public:
    struct GradeAndXp {
        int grade;
        long long xp;  // within that grade
    };
    using HudCallback = std::function<void(double xp, double maximum)>;

    // Grade g is reached at a cumulative 5 * g * (g - 1) XP, 10 XP per level.
    static GradeAndXp Calculate(int lastUnlockedOfflineLevel);

    // Adds, levels up as often as the XP allows, then tells the widgets.
    void Add(int value);
    // The level-up loop; the argument is ignored. Also subscribed to "OnLevelUp".
    void CheckForLevelUp(const EventArg& param = {});
    void UpdateHud();

    double GetQuantity() const { return quantity_; }
    double GetMaxXp() const { return maxXpInGrade_; }

    void SetTextHudSync(HudCallback callback, const engine::Object* owner = nullptr) {
        textHudSync_.Set(std::move(callback), owner);
    }
    void SetSliderHudSync(HudCallback callback, const engine::Object* owner = nullptr) {
        sliderHudSync_.Set(std::move(callback), owner);
    }

protected:
    void Init() override;

private:
    double quantity_ = 0;
    double maxXpInGrade_ = 10;  // always Grade * 10
    // A level-up fires "OnLevelUp", which reaches CheckForLevelUp again while
    // the old maximum is still in place; the inner call must do nothing.
    bool checking_ = false;
    HudSlot<double, double> textHudSync_;
    HudSlot<double, double> sliderHudSync_;
};

}  // namespace game
