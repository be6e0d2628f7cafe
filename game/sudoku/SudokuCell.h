#pragma once

#include "engine/di/Injectable.h"
#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/EventHandler.h"

namespace engine {
class Image;
class TaskScheduler;
class Text;
class TweenManager;
}  // namespace engine

namespace game {

class ListCell;
class VexaSfx;
class WrongGuessCounter;

// One cell of the board: draws what the board model holds for its place,
// takes taps for the selection and guesses from the pad.
class SudokuCell : public engine::Component,
                   public engine::Injectable,
                   public engine::PointerDownHandler {
public:
    static constexpr double kWrongDigitSeconds = 1.0;
    static constexpr double kRightColourSeconds = 1.0;
    static constexpr double kEraseSettleSeconds = 0.1;
    static constexpr float kShakeSeconds = 0.5f;

    // Scene data.
    engine::Ref<engine::Text> RtlTextMeshPro;
    engine::Ref<engine::Image> Background;

    // The background to go back to when not highlighted.
    engine::Color initialColor;
    bool isSelected = false;

    // Subscribes to the board's selection keys and shows the model's digit.
    void Init(int currentIndex);
    int Index() const { return _currentIndex; }
    char CurrentCharacter() const;
    bool IsEmpty() const;

    // Draws the model's character; an emptied cell fades out.
    engine::Task<> Show();
    engine::Task<> TryNum(char guess);
    // Back to the ordinary background, unless this is the selected cell.
    void DeSelect();
    void Highlight();

    void OnPointerDown(const engine::PointerEventData& data) override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    void OnSelectSimilar(const EventArg& arg);
    void TweenBackground(engine::Color to);
    void TweenText(engine::Color to);
    engine::Task<> WhiteAfter(double seconds);
    engine::Task<> ClearWrongAfter(double seconds);

    VexaSfx* vexaSfx = nullptr;  // application-wide, lives for the run
    engine::Ref<ListCell> listCell;
    engine::Ref<WrongGuessCounter> wrongGuessCounter;
    int _currentIndex = 0;
    engine::Vec2 initialLocalPos;
    float initialRotation = 0;

    // Engine services.
    engine::TaskScheduler* scheduler_ = nullptr;
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
