#pragma once

#include <string_view>

#include "game/economy/PrizeArgs.h"

namespace game {

class DurableStep;

// A kind of prize: how it is shown and how it is credited. One shared
// instance per kind; Args holds the prize being shown or granted.
class PrizeTemplate {
public:
    virtual ~PrizeTemplate() = default;

    PrizeArgs Args;

    virtual std::string_view Type() const = 0;
    virtual void OpenDialog() = 0;
    // Credits Args unless it was credited when granted, announces it, then runs its
    // after-close action.
    virtual void GrantPrize() = 0;
    // Credits a prize as a part of a step; a kind with nothing to credit adds nothing.
    virtual void Credit(DurableStep& step, const PrizeArgs& prize) const;

    void Grant() { OpenDialog(); }
};

}  // namespace game
