#pragma once

#include <optional>

namespace game {

// What a tap did to the selection: which cell lost its mark and which gained it.
struct SelectionChange {
    std::optional<int> unmarked;
    std::optional<int> marked;
    bool operator==(const SelectionChange&) const = default;
};

// The selected cell of the board, by its place in board order.
class SudokuSelection {
public:
    std::optional<int> Selected() const { return selected_; }

    // Tapping the selected cell again deselects it; tapping another moves the mark.
    SelectionChange Set(int cell) {
        SelectionChange change{selected_, std::nullopt};
        if (selected_ == cell) {
            selected_.reset();
        } else {
            selected_ = cell;
            change.marked = cell;
        }
        return change;
    }

private:
    std::optional<int> selected_;
};

// The short lock on the number pad after a wrong guess. It counts frame time
// from the first frame after it began and opens once more than 1.5 s passed.
struct InputLock {
    static constexpr float kSeconds = 1.5f;

    bool CanTryNum = true;
    // Seconds since the lock began; none while open or before its first frame.
    std::optional<float> tryNumFalseTime;

    void Lock() { CanTryNum = false; }
    void Step(float deltaTime) {
        if (CanTryNum)
            return;
        if (!tryNumFalseTime) {
            tryNumFalseTime = 0;
            return;
        }
        *tryNumFalseTime += deltaTime;
        if (*tryNumFalseTime > kSeconds) {
            CanTryNum = true;
            tryNumFalseTime.reset();
        }
    }
};

}  // namespace game
