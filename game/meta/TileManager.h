#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/SingletonExistingMono.h"
#include "game/meta/MapArithmetic.h"

namespace game {

class TileController;

// The endless map: the tile of the current level first, then tiles added above
// and below as the camera reaches their edges. Tiles are never taken away.
class TileManager : public SingletonExistingMono<TileManager>, public engine::Injectable {
public:
    // World units between the centres of neighbouring tiles.
    static constexpr float kTileHeight = MapArithmetic::kLevelsPerTile;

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

private:
    // A new tile from the template numbered `number`, made through the scene's
    // container so its fields are injected.
    engine::Task<TileController*> MakeTile(int number);

    engine::Instantiator instantiator_;  // the scene's
    std::vector<engine::Ref<TileController>> tileControllers;
    TileLedger ledger_;
    int _levelNumber = 0;
};

}  // namespace game
