#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/SingletonExistingMono.h"
#include "game/meta/MapArithmetic.h"

namespace game {

class TileController;

// The endless map: the tile of the current level first, then tiles added above
// and below as the camera reaches their edges. Tiles are never taken away, but
// those far from the camera are switched off (not drawn, updated or hit), so a
// long scroll costs no more frame time than a short one.
class TileManager : public SingletonExistingMono<TileManager>, public engine::Injectable {
public:
    // World units between the centres of neighbouring tiles.
    static constexpr float kTileHeight = MapArithmetic::kLevelsPerTile;
    // Tiles whose centre is farther than this from the camera's are off.
    static constexpr float kShownDistance = 1.5f * kTileHeight;

    // Scene data: the first tile, and the object the added tiles go under.
    engine::Ref<TileController> firstTile;
    engine::Ref<engine::GameObject> tileParent;

    // From the lowest tile to the highest.
    const std::vector<engine::Ref<TileController>>& TileControllers() const {
        return tileControllers;
    }
    const TileLedger& Ledger() const { return ledger_; }

    engine::Task<> AddToTop();
    engine::Task<> AddToBottom();
    void InitTile(int levelNumber, TileController& tile, bool isTop, bool isBottom);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void Update() override;

private:
    // A new tile from the template numbered `number`, made through the scene's
    // container so its fields are injected.
    engine::Task<TileController*> MakeTile(int number);
    // Decodes every tile template's picture side by side on the workers, and
    // keeps them while the map lives: made one after another as Start makes
    // its five tiles, they held up the map's first frame.
    void DecodePictures();

    engine::Instantiator instantiator_;  // the scene's
    std::vector<engine::Ref<TileController>> tileControllers;
    std::vector<engine::Sprite> pictures_;
    TileLedger ledger_;
    int _levelNumber = 0;
};

}  // namespace game
