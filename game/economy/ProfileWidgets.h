#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/EOfflineGameMode.h"

namespace engine {
class Text;
}

namespace game {

namespace FileRepository {
class GloryHallRepository;
}

// The profile's labels. Each shows its value once, when it starts, unless said
// otherwise; the text field is scene data.

class UiSyncNickname final : public engine::Component {
public:
    engine::Ref<engine::Text> nickName;

protected:
    void Start() override;
};

// Blank at first; redrawn with the current nickname on every "OnProfileNicknameChange".
class UiSyncNicknameChange final : public engine::Component {
public:
    engine::Ref<engine::Text> nickName;

protected:
    void Start() override;

private:
    void Redraw();
};

class UiSyncUsername final : public engine::Component {
public:
    engine::Ref<engine::Text> text;

protected:
    void Start() override;
};

// The finished levels of the word game or of Sudoku, as Mode says.
class UiSyncOfflineLevelQuantity final : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    EOfflineGameMode Mode = EOfflineGameMode::WordGame;

protected:
    void Start() override;
};

class UiSyncOnlinePlayQuantity final : public engine::Component {
public:
    engine::Ref<engine::Text> text;

protected:
    void Start() override;
};

// The selected honour title, or the default one.
class UiSyncHonorName final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Text> honorName;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Ref<FileRepository::GloryHallRepository> gloryHallRepository;
};

}  // namespace game
