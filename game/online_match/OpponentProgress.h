#pragma once

#include <algorithm>

namespace game {

// The opponent's count of completed answers as the match flow keeps it. The
// count comes from the other phone and is not trusted: one that arrives
// before the level is set up is ignored (every count would read as a win
// then), one outside 0..answers is clamped, and the count never goes back.
class OpponentProgress {
public:
    // The level's number of answers, once it is set up.
    void SetAnswers(int answers) { answers_ = std::max(answers, 0); }
    bool IsSetUp() const { return answers_ > 0; }

    // Takes a received count; false when it changed nothing.
    bool Receive(int progress) {
        if (!IsSetUp())
            return false;
        const int clamped = std::clamp(progress, 0, answers_);
        if (clamped <= value_)
            return false;
        value_ = clamped;
        return true;
    }

    int Value() const { return value_; }
    // The opponent has completed the grid.
    bool IsComplete() const { return IsSetUp() && value_ >= answers_; }
    // How far the opponent is, 0 to 1.
    float Fraction() const {
        return IsSetUp() ? static_cast<float>(value_) / static_cast<float>(answers_) : 0.0f;
    }

private:
    int answers_ = 0;
    int value_ = 0;
};

}  // namespace game
