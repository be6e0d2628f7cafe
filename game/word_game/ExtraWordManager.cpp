#include "game/word_game/ExtraWordManager.h"

#include "engine/di/Container.h"
#include "engine/di/Resolver.h"
#include "engine/platform/Utf8.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/Defaults.h"
#include "game/core/ESfxKey.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/Prizes.h"
#include "game/core/Progression.h"
#include "game/core/UserMessages.h"
#include "game/economy/PrizeQueue.h"
#include "game/front_end/VexaSfx.h"
#include "game/persistence/ExtraWordRepository.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "game/persistence/ProgressionManager.h"
#include "game/word_game/ExtraWordUiController.h"
#include "game/word_game/InfoBox.h"
#include "game/word_game/PopupExtraWords.h"

namespace game {

ExtraWordManager::ExtraWordManager(engine::Resolver& resolver)
    : container_(&resolver.GetContainer()),
      sceneRoot_(resolver.GetContainer().Root()),
      vexaSfx(resolver.TryResolve<VexaSfx>()),
      prizeQueue(&resolver.Resolve<PrizeQueue>()),
      offlineWordGameRepository(&resolver.Resolve<OfflineWordGameRepository>()),
      extraWordRepository(&resolver.Resolve<FileRepository::ExtraWordRepository>()) {}

namespace {

// The letters that fold to this one, itself first.
std::u32string Spellings(char32_t folded) {
    switch (folded) {
        case U'\u0627':  // ا, also written آ أ إ
            return U"\u0627\u0622\u0623\u0625";
        case U'\u06A9':  // ک, also written ك
            return U"\u06A9\u0643";
        case U'\u06CC':  // ی, also written ي
            return U"\u06CC\u064A";
        default:
            return std::u32string(1, folded);
    }
}

// Spellings tried for one guess at most; a real answer has few letters that fold.
constexpr int kMostSpellings = 64;

// Tries the spellings of the letters from `at` on, the word as given first,
// while the budget lasts.
bool FindSpelling(const OfflineWordGameRepository& repository, std::u32string& word, std::size_t at,
                  int& budget, std::string& found) {
    if (at == word.size()) {
        --budget;
        found = engine::EncodeUtf8(word);
        return repository.HasWord(found);
    }
    const char32_t folded = word[at];
    for (const char32_t spelling : Spellings(folded)) {
        if (budget <= 0)
            break;
        word[at] = spelling;
        if (FindSpelling(repository, word, at + 1, budget, found))
            return true;
    }
    word[at] = folded;
    return false;
}

}  // namespace

std::optional<std::string> ExtraWordManager::StoredForm(std::u32string_view foldedWord) const {
    std::u32string word(foldedWord);
    int budget = kMostSpellings;
    std::string found;
    if (FindSpelling(*offlineWordGameRepository, word, 0, budget, found))
        return found;
    return std::nullopt;
}

bool ExtraWordManager::IsExtraWord(std::u32string_view foldedWord) {
    // The levels store their answers unfolded (آب), the guess comes folded (اب).
    const std::optional<std::string> stored = StoredForm(foldedWord);
    if (!stored)
        return false;
    const std::string& word = *stored;
    if (extraWordRepository->Has(word)) {
        if (vexaSfx != nullptr)
            vexaSfx->Play(ESfxKey::RepetitiveWordFound);
        if (InfoBox* infoBox = InfoBox::Ins())
            infoBox->RepetitiveExtraWord();
        Observer::VexaObserver::Fire(ObserverKey::OnDuplicateGuess);
        return true;
    }
    if (InfoBox* infoBox = InfoBox::Ins())
        infoBox->ExtraWord();
    if (vexaSfx != nullptr)
        vexaSfx->Play(ESfxKey::ExtraWordFound);
    Observer::VexaObserver::Fire(ObserverKey::OnExtraWordGuess, EventArg(word));
    extraWordRepository->Add(word);
    Add().BindTo(engine::Ref<engine::Object>(sceneRoot_)).Forget();
    return true;
}

engine::Task<> ExtraWordManager::Add() {
    ProgressionManager::IncrementOne(Progression::EXTRA_WORD_FOUND);
    ProgressionManager::IncrementOne(Progression::DAILY_EXTRA_WORD_FOUND);
    if (Get() < Defaults::EXTRA_WORD_QUANTITY_TO_PRIZE)
        co_return;
    if (ExtraWordUiController* controller = ExtraWordUiController::Ins())
        controller->ShowAnimation();
    auto& scheduler = container_->GetRuntime().Services().Get<engine::TaskScheduler>();
    co_await scheduler.Delay(kReadySoundDelaySeconds, engine::TimeBase::Scaled);
    if (vexaSfx != nullptr)
        vexaSfx->Play(ESfxKey::ExtraWordReadyToPrize);
}

int ExtraWordManager::Get() {
    return ProgressionManager::Get(Progression::EXTRA_WORD_FOUND) -
           ProgressionManager::Get(Progression::EXTRA_WORD_PRIZE_GOTTEN) *
               Defaults::EXTRA_WORD_QUANTITY_TO_PRIZE;
}

void ExtraWordManager::GetPrize(std::string_view /*param*/) {
    ProgressionManager::IncrementOne(Progression::EXTRA_WORD_PRIZE_GOTTEN);
    ProgressionManager::IncrementOne(Progression::DAILY_EXTRA_WORD_PRIZE_GOTTEN);
    PrizeArgs prize;
    prize.Type = "Gold";
    prize.Value = Prizes::EXTRA_WORD_PRIZE;
    prize.CustomMsg = std::string(UserMessages::PRIZE_FOR_EXTRA_WORDS);
    // Shows the new count once the prize popup has closed; the prize queue
    // outlives the scene, so the popup is held weakly.
    const engine::Ref<PopupExtraWords> popup(container_->TryResolve<PopupExtraWords>());
    prize.PostCloseAction = [popup] {
        if (PopupExtraWords* open = popup.Get())
            open->Init();
    };
    prizeQueue->EnqueueOrExecute(prize);
}

}  // namespace game
