/*
 * Recognises extra words, records them and pays prizes for them. A folded guess is mapped to the
 * spelling some level stores, and that spelling is used for the record, the event and the
 * duplicate check. Nothing here stores how many words are waiting: it is worked out from two saved
 * counters, found words and prizes taken. Both counters change through journal steps, so a word or
 * a prize is committed together with its count.
 */
#include "game/word_game/ExtraWordManager.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Utf8.h"
#include "engine/runtime/GameObject.h"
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
#include "game/persistence/DurableStep.h"
#include "game/persistence/ExtraWordRepository.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/StepJournal.h"
#include "game/word_game/ExtraWordUiController.h"
#include "game/word_game/InfoBox.h"
#include "game/word_game/LetterFolding.h"
#include "game/word_game/PopupExtraWords.h"

namespace game {

ExtraWordManager::ExtraWordManager(engine::Resolver& resolver)
    : sceneRoot_(resolver.Root()),
      popupExtraWords_(resolver.ResolveLazy<PopupExtraWords>()),
      scheduler_(&resolver.Resolve<engine::TaskScheduler>()),
      vexaSfx(&resolver.Resolve<VexaSfx>()),
      prizeQueue(&resolver.Resolve<PrizeQueue>()),
      journal_(&resolver.Resolve<StepJournal>()),
      offlineWordGameRepository(&resolver.Resolve<OfflineWordGameRepository>()),
      extraWordRepository(&resolver.Resolve<FileRepository::ExtraWordRepository>()) {}

std::optional<std::string> ExtraWordManager::StoredForm(std::u32string_view foldedWord) const {
    // An empty map means not yet built. If the repository has no words yet, it stays empty and the
    // next lookup tries again; once filled it is not rebuilt.
    if (storedByFolded_.empty()) {
        for (const std::string& word : offlineWordGameRepository->Words()) {
            const std::u32string folded = LetterFolding::Fold(engine::DecodeUtf8(word));
            // A word stored already folded wins over another spelling of it.
            const bool alreadyFolded = engine::EncodeUtf8(folded) == word;
            if (alreadyFolded) {
                // Replaces whatever is there. With آب stored first and اب later, the entry for اب
                // ends as اب.
                storedByFolded_.insert_or_assign(folded, word);
            } else {
                // Does nothing when the key exists, so a folded spelling is kept, and of two
                // unfolded ones the first stays.
                storedByFolded_.emplace(folded, word);
            }
        }
    }
    const auto found = storedByFolded_.find(std::u32string(foldedWord));
    if (found == storedByFolded_.end())
        return std::nullopt;
    return found->second;
}

bool ExtraWordManager::IsExtraWord(std::u32string_view foldedWord) {
    // The levels store their answers unfolded (آب), the guess comes folded (اب).
    const std::optional<std::string> stored = StoredForm(foldedWord);
    if (!stored)
        return false;
    const std::string& word = *stored;
    // Asked with the stored spelling, the same one Add writes; asking with the folded guess would
    // miss a recorded آب and count it again.
    if (extraWordRepository->Has(word)) {
        vexaSfx->Play(ESfxKey::RepetitiveWordFound);
        if (InfoBox* infoBox = InfoBox::Ins())
            infoBox->RepetitiveExtraWord();
        Observer::VexaObserver::Fire(ObserverKey::OnDuplicateGuess);
        // A repeat is still an extra word to the caller, but it is neither recorded nor counted.
        return true;
    }
    if (InfoBox* infoBox = InfoBox::Ins())
        infoBox->ExtraWord();
    vexaSfx->Play(ESfxKey::ExtraWordFound);
    Observer::VexaObserver::Fire(ObserverKey::OnExtraWordGuess, EventArg(word));
    // This class is not a component, so the task is tied to the scene's root object instead; the
    // guess is answered without waiting for the delayed sound.
    Add(word).BindTo(engine::Ref<engine::Object>(sceneRoot_)).Forget();
    return true;
}

engine::Task<> ExtraWordManager::Add(std::string word) {
    DurableStep step("extra word");
    extraWordRepository->Add(step, std::move(word));
    // Get reads this total; the daily counter beside it plays no part in the prize.
    step.AddToCounter(Progression::EXTRA_WORD_FOUND, 1);
    step.AddToCounter(Progression::DAILY_EXTRA_WORD_FOUND, 1);
    // If the commit fails the word was not counted, so neither the jump nor the sound may follow.
    if (!journal_->Commit(std::move(step)))
        co_return;
    // Passes at five or more, not just at five: with a prize left untaken, a sixth word plays the
    // sound again, while the jump ignores a repeated start.
    if (Get() < Defaults::EXTRA_WORD_QUANTITY_TO_PRIZE)
        co_return;
    if (ExtraWordUiController* controller = ExtraWordUiController::Ins())
        controller->ShowAnimation();
    co_await scheduler_->Delay(kReadySoundDelaySeconds, engine::TimeBase::Scaled);
    vexaSfx->Play(ESfxKey::ExtraWordReadyToPrize);
}

int ExtraWordManager::Get() {
    // With 12 found and 1 prize taken, 12 - 1 * 5 leaves 7: one more prize is due and 2 words
    // carry over.
    return ProgressionManager::Get(Progression::EXTRA_WORD_FOUND) -
           ProgressionManager::Get(Progression::EXTRA_WORD_PRIZE_GOTTEN) *
               Defaults::EXTRA_WORD_QUANTITY_TO_PRIZE;
}

void ExtraWordManager::GetPrize(std::string_view /*param*/) {
    DurableStep step("extra-word prize");
    step.AddToCounter(Progression::EXTRA_WORD_PRIZE_GOTTEN, 1);
    step.AddToCounter(Progression::DAILY_EXTRA_WORD_PRIZE_GOTTEN, 1);
    PrizeArgs prize;
    prize.Type = "Gold";
    prize.Value = Prizes::EXTRA_WORD_PRIZE;
    prize.CustomMsg = std::string(UserMessages::PRIZE_FOR_EXTRA_WORDS);
    // Shows the new count once the prize popup has closed; the prize queue
    // outlives the scene, so the popup is held weakly.
    const engine::Ref<PopupExtraWords> popup(popupExtraWords_.Get());
    prize.PostCloseAction = [popup] {
        if (PopupExtraWords* open = popup.Get())
            open->Init();
    };
    // The queue is handed the same step as the counters. If it returns false nothing is committed,
    // so no words are spent.
    if (prizeQueue->EnqueueOrExecute(prize, step))
        journal_->Commit(std::move(step));
}

}  // namespace game
