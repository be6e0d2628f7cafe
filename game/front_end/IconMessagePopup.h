#pragma once

#include <string>

#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/front_end/BasePopup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A message with an icon; the message popups differ only in their layout.
class IconMessagePopup : public BasePopup {
public:
    engine::Ref<engine::Image> featuredImage;
    engine::Ref<engine::Text> messageText;

    // Shows msg with the icon whose key is imgName (an ImgAssetName key). An
    // icon that no single sprite labelled "Icon" matches fails the task before
    // anything is shown.
    engine::Task<> Show(std::string msg, std::string imgName);

private:
    engine::Task<> ShowImp(std::string msg, std::string imgName);
};

}  // namespace game
