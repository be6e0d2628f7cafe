#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class TaskScheduler;
class Text;
class TweenManager;
}  // namespace engine

namespace game {

class LevelProgress;
class LineWord;

// One letter box of the grid. Its number comes from the order cells are set
// up (rows top to bottom, words in row order, letters first to last), which is
// the same on every load of a level, so the reveal record can name it.
class Cell : public engine::Component, public engine::Injectable {
public:
    static constexpr float kFlightSeconds = 1;
    static constexpr float kFlightScaleSeconds = 0.2f;
    // Sideways bend of the flight's control point, in world units.
    static constexpr float kFlightBend = -0.3f;

    // The cell's number, from 1; 0 until it is set up.
    int index = 0;
    // The letter as the level stores it.
    char32_t letter = 0;
    // Scene data (template): the letter's object, hidden until shown, and its text.
    engine::Ref<engine::GameObject> letterText;
    engine::Ref<engine::Text> letterText1;
    bool isShown = false;
    engine::Ref<LineWord> parentLineWord;

    // Shows the letter in place and records it; a shown cell stays as it is.
    void ShowText();
    // Flies the letter from the word preview into the cell.
    void Animate();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> RestoreAfterTwoFrames();

    engine::Ref<LevelProgress> levelProgress_;
    engine::TaskScheduler* scheduler_ = nullptr;  // engine services
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
