#include "engine/prefs/PlayerPrefsInstaller.h"

#include "engine/platform/Paths.h"
#include "engine/runtime/Runtime.h"

namespace engine {

PlayerPrefs& InstallPlayerPrefs(Runtime& runtime, std::shared_ptr<PlayerPrefs> prefs) {
    const std::weak_ptr<PlayerPrefs> weak = prefs;
    const auto saveChanges = [weak] {
        if (auto store = weak.lock(); store && store->HasUnsavedChanges())
            store->Save();
    };
    // The end-of-frame phase runs after quit too, so changes made while objects
    // are destroyed at quit are saved as well.
    runtime.AddPhaseHandler(FramePhase::EndOfFrame, saveChanges);
    runtime.AddQuitHook(saveChanges);
    // A phone may kill a backgrounded game without a quit.
    runtime.AddFocusHook([saveChanges](bool hasFocus) {
        if (!hasFocus) saveChanges();
    });
    return runtime.Services().Add(std::move(prefs));
}

PlayerPrefs& InstallPlayerPrefs(Runtime& runtime) {
    const Paths& paths = runtime.Services().Get<Paths>();
    return InstallPlayerPrefs(
        runtime, std::make_shared<PlayerPrefs>(paths.DataFolder() / PlayerPrefs::kFileName));
}

}  // namespace engine
