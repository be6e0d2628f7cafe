#pragma once

#include <optional>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/persistence/ArenaRepository.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

// Where the chosen arena's run stands.
struct ArenaRunStatus {
    enum class Stage { Playing, KnockedOut, AllPlayed };
    Stage stage = Stage::Playing;
    bool royal = false;  // every match of the run won

    static ArenaRunStatus Of(const ArenaData& arena, const ArenaProgress& run);
    bool IsFinished() const { return stage != Stage::Playing; }
};

// The arena detail's buttons: the search while the run goes on, the claim
// (with its text) once it is over.
class StatusChecker : public engine::Component, public engine::Injectable {
public:
    // Scene data.
    engine::Ref<engine::GameObject> Btn_FindMatch;
    engine::Ref<engine::GameObject> Btn_GetPrize;
    engine::Ref<engine::Text> GetPrizeText;

    void Refresh();

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnEnable() override { Refresh(); }

private:
    ArenaRepository* arenaRepository = nullptr;  // application-wide
};

// The arena detail's texts and bars for the chosen arena's run.
class UiArenaDetailLoader : public engine::Component, public engine::Injectable {
public:
    // Scene data.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> round;
    engine::Ref<engine::Text> loseText;
    engine::Ref<engine::Text> win;
    engine::Ref<engine::Text> checkpoint;
    engine::Ref<engine::Text> checkpointPrize;
    engine::Ref<engine::Text> golderPrize;
    engine::Ref<engine::Slider> loseSlider;
    engine::Ref<engine::Slider> roundSlider;

    void Refresh();

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnEnable() override { Refresh(); }

private:
    ArenaRepository* arenaRepository = nullptr;  // application-wide
};

}  // namespace game
