/*
 * Exercises two repositories whose content arrives through asynchronous loads: ChatRepository,
 * which fills itself once its component starts, and BotRepository, which loads names during a
 * draw. RepositoryRun supplies the container, the frames and the content, so nothing is ready
 * until a test steps or runs it. Chat tests step frames and then read the collections. Bot tests
 * go through BotRun, which sets the shared arena index, starts ChooseRandom and turns its outcome
 * into a bool and an error text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/persistence/BotRepository.h"
#include "game/persistence/ChatRepository.h"
#include "game/persistence/IAvatarCatalog.h"
#include "tests/game/persistence/RepositoryRun.h"

namespace game {
namespace {

using testing::Content;
using testing::RepositoryRun;

// ---- Chat lines ----

const Content kChats = {
    {"ChatDialogueRoutine", R"(["سلام", "خوبی؟"])"},
    {"ChatDialogueArgument", R"(["قبول ندارم"])"},
    {"ChatDialogueLooti", R"(["داش گلم", "نوکرتم", "مخلصیم"])"},
    {"ChatDialogueLiterary", R"(["درود بر شما"])"},
};

void BindChats(engine::Container& container) {
    container.Bind<ChatRepository>().FromNewComponentOnRoot().Eager();
}

// The combined list does not follow the order of kChats: Argument comes first and Routine last, so
// code using Get() without a collection must not count on the order of declaration.
TEST(ChatRepository, EveryCollectionLoadsWhenItStartsInAssetOrder) {
    RepositoryRun run(BindChats, kChats);
    auto& chats = run.container().Resolve<ChatRepository>();
    EXPECT_TRUE(chats.Get().empty());  // nothing before it starts
    run.test().StepFrames(2);
    EXPECT_EQ(chats.Get(ECollectionNames::ChatDialogueLooti),
              (std::vector<std::string>{"داش گلم", "نوکرتم", "مخلصیم"}));
    // Collection after collection, in the order the loads ended; each in asset order.
    EXPECT_EQ(chats.Get(), (std::vector<std::string>{"قبول ندارم", "درود بر شما", "داش گلم",
                                                     "نوکرتم", "مخلصیم", "سلام", "خوبی؟"}));
    // The content has no FakeNames entry, so it reports unloaded after the same frames that loaded
    // the four others.
    EXPECT_FALSE(chats.IsLoaded(ECollectionNames::FakeNames));
}

TEST(ChatRepository, ACollectionThatCannotBeReadIsLeftOutAndTheOthersServe) {
    Content chats = kChats;
    // One element that is not a text rejects the whole array: the valid first line is not served
    // either.
    chats["ChatDialogueArgument"] = R"(["قبول ندارم", 7])";
    // An absent asset is the milder case, logged as a warning, while the malformed one above is
    // logged as an error.
    chats.erase("ChatDialogueLiterary");
    RepositoryRun run(BindChats, chats);
    auto& repository = run.container().Resolve<ChatRepository>();
    run.test().StepFrames(2);
    EXPECT_TRUE(repository.IsLoaded(ECollectionNames::ChatDialogueRoutine));
    for (const ECollectionNames missing :
         {ECollectionNames::ChatDialogueArgument, ECollectionNames::ChatDialogueLiterary}) {
        SCOPED_TRACE(std::string(ToString(missing)));
        EXPECT_FALSE(repository.IsLoaded(missing));
        EXPECT_TRUE(repository.Get(missing).empty());
    }
    // Only Looti and Routine remain, 3 + 2 = 5 lines, with no gap or placeholder for the two that
    // failed.
    EXPECT_EQ(repository.Get(),
              (std::vector<std::string>{"داش گلم", "نوکرتم", "مخلصیم", "سلام", "خوبی؟"}));
    EXPECT_TRUE(run.test().log().ContainsAt(engine::LogLevel::Error,
                                            "ChatDialogueArgument cannot be loaded"));
    EXPECT_TRUE(run.test().log().ContainsAt(engine::LogLevel::Warning,
                                            "ChatDialogueLiterary is not loaded"));
}

// ---- Bots ----

// A catalogue as the avatar repository holds it once loaded.
struct Catalogue final : IAvatarCatalog {
    explicit Catalogue(std::vector<AvatarData> list = {}) : avatars(std::move(list)) {}
    std::vector<AvatarData> avatars;
    // Returns a reference to the member, so a Catalogue has to outlive whoever holds the list.
    const std::vector<AvatarData>& AvatarList() const override { return avatars; }
};

// The differing second values matter in the avatar test below, which expects the entry with 300 to
// be drawn like the two with 0.
const Catalogue kThreeAvatars{
    {{"Male_Modern_1", 0}, {"Female_Modern_5", 0}, {"Male_Modern_2", 300}}};

// The bot repository over a catalogue, in a run with the given content (the shipped
// catalogue when empty).
struct BotRun {
    explicit BotRun(const Content& content = {}, Catalogue catalogue = kThreeAvatars)
        : catalogue(std::move(catalogue)), run([](engine::Container&) {}, content) {
        // The member is named through this-> because the plain name means the constructor
        // parameter, which has already been moved from.
        bots = std::make_unique<BotRepository>(this->catalogue, run.test().random());
    }
    // One draw; false when it failed.
    bool Draw(int arena) {
        // The index lives in a singleton and keeps its value after the draw, so it is set anew
        // before every ChooseRandom.
        SelectedArenaIndex::Ins().Index = arena;
        engine::Task<> choice = bots->ChooseRandom();
        run.test().RunUntil([&choice] { return choice.IsDone(); }, 5);
        // A draw that does not finish in the allowed run counts as failed but leaves error as it
        // was.
        if (!choice.IsDone())
            return false;
        // Result() rethrows what the task threw; catching it here lets a test compare the message.
        try {
            choice.Result();
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }

    Catalogue catalogue;
    RepositoryRun run;
    // Declared after catalogue and run, so it is destroyed before the two objects it was built
    // from.
    std::unique_ptr<BotRepository> bots;
    std::string error;
};

TEST(BotRepository, LevelsFallInTheArenasRange) {
    struct Case {
        int arena;
        int lowest;
        int highest;
    };
    // 0: no arena opened yet; it gets every other arena's range.
    const Case cases[] = {{1, 100, 399}, {2, 400, 799}, {0, 400, 799}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arena);
        BotRun bots(Content{{"random-names", R"(["نیما", "سارا"])"}});
        // Both start values lie outside every range in the table, so the first draw replaces them.
        int lowest = 1 << 30;
        int highest = -1;
        // Arena 1 has 300 levels and the others 400, so even draws hit each level about 10 or 7.5
        // times. That is enough to expect both exact ends, which the checks below demand.
        for (int i = 0; i < 3000; ++i) {
            ASSERT_TRUE(bots.Draw(c.arena)) << bots.error;
            lowest = std::min(lowest, bots.bots->LevelId);
            highest = std::max(highest, bots.bots->LevelId);
        }
        EXPECT_EQ(lowest, c.lowest);
        EXPECT_EQ(highest, c.highest);
    }
}

TEST(BotRepository, NamesComeFromTheAssetAndAvatarsFromTheCatalogue) {
    // No content is given, so the names come from the shipped asset.
    BotRun bots;
    std::set<std::string> names;
    std::map<std::string, int> avatars;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(bots.Draw(1)) << bots.error;
        names.insert(bots.bots->Name);
        ++avatars[bots.bots->Avatar];
    }
    EXPECT_GT(names.size(), 50u);   // the shipped list has hundreds
    // Checked before the loop, since avatars[avatar.Sku] there adds a zero entry for a Sku that
    // was never drawn.
    EXPECT_EQ(avatars.size(), 3u);  // every avatar of the catalogue is drawn
    for (const AvatarData& avatar : kThreeAvatars.avatars)
        EXPECT_GT(avatars[avatar.Sku], 0) << avatar.Sku;
}

// With a list of length one, a draw reaching past the last name would show up here.
TEST(BotRepository, WithOneNameEveryBotBearsIt) {
    BotRun bots(Content{{"random-names", R"(["نیما"])"}});
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(bots.Draw(2)) << bots.error;
        EXPECT_EQ(bots.bots->Name, "نیما");
    }
}

TEST(BotRepository, AFailedDrawLeavesTheLastBot) {
    struct Case {
        const char* name;
        Content content;
        Catalogue catalogue;
        const char* error;
    };
    // The last case still passes an unrelated asset, because empty content would select the
    // shipped catalogue, which does have names. In the case without avatars the names are fine, so
    // it shows that a usable name is not written before the avatar is known.
    const Case cases[] = {
        {"names that are not texts",
         {{"random-names", R"(["نیما", 3])"}},
         kThreeAvatars,
         "not a text"},
        {"no names", {{"random-names", "[]"}}, kThreeAvatars, "no bot names"},
        {"no avatars", {{"random-names", R"(["نیما"])"}}, Catalogue{}, "no avatars"},
        {"no names asset", {{"arena", "[]"}}, kThreeAvatars, "No item found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotRun bots(c.content, c.catalogue);
        // Recognisable old values in all three fields reveal a draw that changes some of them and
        // then fails.
        bots.bots->Name = "قبلی";
        bots.bots->Avatar = "Male_Modern_1";
        bots.bots->LevelId = 123;
        EXPECT_FALSE(bots.Draw(1));
        EXPECT_NE(bots.error.find(c.error), std::string::npos) << bots.error;
        EXPECT_EQ(bots.bots->Name, "قبلی");
        EXPECT_EQ(bots.bots->Avatar, "Male_Modern_1");
        EXPECT_EQ(bots.bots->LevelId, 123);
    }
}

}  // namespace
}  // namespace game
