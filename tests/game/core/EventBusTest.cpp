/*
 * Runs the event bus through a table of scenarios and compares one shared log with the expected
 * list. The listeners, the subscribe helper and the fire helper all append to that log, so a
 * single comparison checks handler order, refusals and the result of each raise. Every scenario
 * gets a fresh Bus and so starts with no subscriptions. Separate tests cover the message logged by
 * a failed removal, and what destroyed objects and scene changes do to subscriptions. In each test
 * a CoreTestRuntime has to exist before Mechanism::Ins() is used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Mechanism.h"
#include "game/core/Observer/VexaObserver.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// An argument that holds neither a text nor a char shows as nothing, so a raise without one logs
// just the listener's name. A char keeps its quotes, which tells '7', shown as ('7'), from the
// text "7", shown as (7).
std::string Show(const EventArg& arg) {
    if (const auto* text = std::get_if<std::string>(&arg))
        return "(" + *text + ")";
    if (const auto* c = std::get_if<char>(&arg))
        return std::string("('") + *c + "')";
    return "";
}

// A plain handler target that records its calls as "name" or "name(arg)".
class Listener {
public:
    // Only a pointer to the log is kept, so the vector must outlive the listener.
    Listener(std::string name, Calls& calls) : name_(std::move(name)), calls_(&calls) {}
    void Handle(const EventArg& arg) { calls_->push_back(name_ + Show(arg)); }
    void Throw() { throw std::runtime_error(name_ + " failed"); }
    // Makes a new handler on each call, so subscribing and removing through it rely on the bus
    // comparing target and method, not handler instances.
    EventHandler handler() { return EventHandler(*this, &Listener::Handle); }

private:
    std::string name_;
    Calls* calls_;
};

// Member order matters here: the runtime is built before the bus is looked up, and the log before
// the listeners that point to it. Destruction runs the other way round.
struct Bus {
    testing::CoreTestRuntime run;  // the bus is the run's
    Calls calls;
    Listener a{"a", calls}, b{"b", calls}, c{"c", calls}, d{"d", calls};
    Mechanism& bus = Mechanism::Ins();

    // Logs refusals only, so a successful subscription leaves no trace in the expected lists.
    void Listen(Listener& l, std::string_view key, std::uint8_t delay = 0, bool isStatic = false,
                bool once = false) {
        if (!bus.Listen(key, l.handler(), delay, isStatic, once))
            calls.push_back("refused");
    }
    // The result is appended after the bus returns, so "fired" stands behind the entries of the
    // handlers it called. A raise that throws appends nothing.
    void Fire(std::string_view key, const EventArg& arg = {}) {
        calls.push_back(bus.Fire(key, arg) ? "fired" : "no one");
    }
};

// The expected log is the main check; act adds its own expectations for what the log cannot show,
// such as the number of subscriptions.
struct BusCase {
    const char* name;
    std::function<void(Bus&)> act;
    Calls expected;
};

class EventBusTest : public ::testing::TestWithParam<BusCase> {};

TEST_P(EventBusTest, CallsHandlersAsExpected) {
    Bus bus;
    GetParam().act(bus);
    EXPECT_EQ(bus.calls, GetParam().expected);
}

const BusCase kCases[] = {
    {"UnknownKeyFiresNothing",
     [](Bus& t) {
         t.Listen(t.a, "K");
         t.Fire("Other");
         // Raising an unknown key must neither create an entry for it nor disturb the one for "K".
         EXPECT_EQ(t.bus.Listeners().size(), 1u);
     },
     {"no one"}},
    {"LowerDelaysFirstEqualDelaysInSubscriptionOrder",
     [](Bus& t) {
         // Subscribed as c, a, b, d with delays 255, 0, 253, 0. Sorting by delay gives a and d,
         // then b, then c, and a precedes d because it subscribed earlier.
         t.Listen(t.c, "K", 255);
         t.Listen(t.a, "K", 0);
         t.Listen(t.b, "K", 253);
         t.Listen(t.d, "K", 0);
         t.Fire("K");
     },
     {"a", "d", "b", "c", "fired"}},
    {"DuplicateRefusedWhateverItsDelayOrFlags",
     [](Bus& t) {
         t.Listen(t.a, "K", 0);
         // The refused call must not alter the first subscription either: had its once-only flag
         // been taken over, the second raise would log "no one".
         t.Listen(t.a, "K", 9, true, true);
         t.Fire("K");
         t.Fire("K");
     },
     {"refused", "a", "fired", "a", "fired"}},
    {"SameHandlerOnTwoKeysIsTwoSubscriptions",
     [](Bus& t) {
         t.Listen(t.a, "K");
         // Duplicates are judged per key, so this one is accepted and no "refused" appears.
         t.Listen(t.a, "L");
         t.Fire("K");
         t.Fire("L");
     },
     {"a", "fired", "a", "fired"}},
    {"KeysDifferingInCaseAreDifferent",
     [](Bus& t) {
         // The keys differ only in the L of "UnLoad", which is enough for the raise to find
         // nobody.
         t.Listen(t.a, "OnSceneUnLoad_Map");
         t.Fire("OnSceneUnload_Map");
     },
     {"no one"}},
    {"OnceOnlyRunsOnce",
     [](Bus& t) {
         // The first raise uses up a, while b, subscribed without the flag, answers both.
         t.Listen(t.a, "K", 0, false, true);
         t.Listen(t.b, "K");
         t.Fire("K");
         t.Fire("K");
     },
     {"a", "b", "fired", "b", "fired"}},
    {"NullHandlerCountsButCallsNothing",
     [](Bus& t) {
         // An empty handler takes a place in the list, so the raise counts as heard although
         // nothing runs. The nullptr below becomes an equal empty handler and is refused as its
         // duplicate.
         EXPECT_TRUE(t.bus.Listen("K", EventHandler(), 0, false, false));
         EXPECT_FALSE(t.bus.Listen("K", nullptr, 0, false, false));
         t.Fire("K");
     },
     {"fired"}},
    {"ArgumentReachesHandlersUnchanged",
     [](Bus& t) {
         t.Listen(t.a, "K");
         // Three raises reach one subscription with a text, a char and nothing; the last must not
         // show an argument left over from the raise before.
         t.Fire("K", std::string("1250"));
         t.Fire("K", '7');
         t.Fire("K");
     },
     {"a(1250)", "fired", "a('7')", "fired", "a", "fired"}},
    {"HandlerAddedDuringFireWaitsForTheNextRaise",
     [](Bus& t) {
         // The first raise adds b but does not call it, so only "fired" is logged. On the second,
         // the adding handler runs again and is refused, and then b gets its first call.
         t.bus.Listen("K", EventHandler::Bound(t.a, "adds b", [&t] { t.Listen(t.b, "K"); }), 0,
                      false, false);
         t.Fire("K");
         t.Fire("K");
     },
     {"fired", "refused", "b", "fired"}},
    {"HandlerRemovedDuringFireIsStillCalledByIt",
     [](Bus& t) {
         // This handler runs before b, as both have delay 0 and it subscribed first. The raise in
         // progress still calls b; the next finds b gone but is "fired" because this handler
         // remains.
         t.bus.Listen(
             "K", EventHandler::Bound(t.a, "drops b", [&t] { t.bus.Neglect("K", t.b.handler()); }),
             0, false, false);
         t.Listen(t.b, "K");
         t.Fire("K");
         t.Fire("K");
     },
     {"b", "fired", "fired"}},
    {"OnceOnlyAddedDuringFireKeepsItsFirstCall",
     [](Bus& t) {
         // The adding handler is once-only too, so clearing it away after the first raise must not
         // take the new b with it. The second raise uses up b and the third finds an empty list.
         t.bus.Listen(
             "K", EventHandler::Bound(t.a, "adds b", [&t] { t.Listen(t.b, "K", 0, false, true); }),
             0, false, true);
         t.Fire("K");
         t.Fire("K");
         t.Fire("K");
     },
     {"fired", "b", "fired", "no one"}},
    {"OnceOnlyMaySubscribeItselfAgain",
     [](Bus& t) {
         struct Rearm {
             Bus* t;
             void Run() {
                 t->calls.push_back("rearm");
                 // Subscribes an equal handler from inside its own once-only call. If the
                 // subscription being run still counted as a duplicate, this would be refused and
                 // the second raise would log "no one".
                 t->bus.Listen("K", EventHandler(*this, &Rearm::Run), 0, false, true);
             }
         } rearm{&t};
         t.bus.Listen("K", EventHandler(rearm, &Rearm::Run), 0, false, true);
         t.Fire("K");
         t.Fire("K");
     },
     {"rearm", "fired", "rearm", "fired"}},
    {"NeglectRemovesOnlyThatKeysSubscription",
     [](Bus& t) {
         t.Listen(t.a, "K");
         t.Listen(t.a, "L");
         // A handler made anew for the same method of the same object is the same handler.
         EXPECT_TRUE(t.bus.Neglect("K", EventHandler(t.a, &Listener::Handle)));
         // The subscription is already gone, so a second removal reports false, while the one on
         // "L" stays.
         EXPECT_FALSE(t.bus.Neglect("K", t.a.handler()));
         t.Fire("K");
         t.Fire("L");
     },
     {"no one", "a", "fired"}},
    {"ThrowingHandlerStopsTheRestAndReachesTheCaller",
     [](Bus& t) {
         t.Listen(t.a, "K", 0, false, true);
         // Delay 1 places the throwing handler between a at 0 and c at 2, so one raise shows both
         // a handler that ran and one that was not reached.
         t.bus.Listen("K", EventHandler(t.b, &Listener::Throw), 1, false, false);
         t.Listen(t.c, "K", 2, false, true);
         EXPECT_THROW(t.bus.Fire("K"), std::runtime_error);
         t.calls.push_back("thrown");
         // A throw does not unsubscribe the handler; it has to be removed here so that the
         // following raises can get as far as c.
         EXPECT_TRUE(t.bus.Neglect("K", EventHandler(t.b, &Listener::Throw)));
         t.Fire("K");
         t.Fire("K");
     },
     // The once-only a ran before the throw and does not run again; c was not
     // reached and gets its one call at the next raise.
     {"a", "thrown", "c", "fired", "no one"}},
    {"FacadeForwardsToTheBus",
     [](Bus& t) {
         Observer::VexaObserver::Listen("K", t.a.handler());
         // Refused as a duplicate despite the new delay: a runs once, and a single removal leaves
         // the key empty.
         Observer::VexaObserver::Listen("K", t.a.handler(), 4);
         t.calls.push_back(Observer::VexaObserver::Fire("K") ? "fired" : "no one");
         EXPECT_TRUE(Observer::VexaObserver::Neglect("K", t.a.handler()));
         t.Fire("K");
     },
     {"a", "fired", "no one"}},
};

// The case names become part of the test names, so googletest needs them unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bus, EventBusTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventBusNeglect, LogsTheMissingSubscription) {
    testing::CoreTestRuntime run;
    // Has to exist before the removal is tried, or the line would not be captured.
    engine::LogCapture log;
    Calls calls;
    Listener a("a", calls);
    EXPECT_FALSE(Mechanism::Ins().Neglect("OnCoinChanged", a.handler()));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    // Searching backwards from position 0 can match only at the start, so this checks the opening
    // of the text and leaves the rest free, apart from the key checked below.
    EXPECT_EQ(log.Lines()[0].text.rfind(
                  "[VexaStrovaObserver][ERROR] Probably, you are trying to remove a method that "
                  "does not exist in the list.\n\n",
                  0),
              0u);
    EXPECT_TRUE(log.Contains("OnCoinChanged"));
}

// A component target, so its handlers die with it.
class Widget : public engine::Component {
public:
    explicit Widget(Calls& calls) : calls_(&calls) {}
    void Refresh() { calls_->push_back(Name()); }

private:
    Calls* calls_;
};

// Boots a real scene, so that objects can be destroyed and scenes unloaded beneath their
// subscriptions.
class EventBusSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"First", "Second"}) {
            test.runtime().RegisterScene(name, [](engine::Scene&) {});
        }
        test.runtime().Boot("First");
    }

    Widget& MakeWidget(const char* name, bool persistent = false) {
        engine::GameObject& object = test.runtime().CreateObject(name);
        if (persistent)
            test.runtime().DontDestroyOnLoad(object);
        return object.AddComponent<Widget>(calls);
    }
    void Fire(std::string_view key) { Mechanism::Ins().Fire(key); }

    // Declared before the runtime so that it is destroyed after the widgets that hold a pointer to
    // it.
    Calls calls;
    testing::CoreTestRuntime core;  // joins the bus to its runtime
    engine::testing::TestRuntime& test = core.test;
};

TEST_F(EventBusSceneTest, HandlersOfDestroyedObjectsAreSkipped) {
    Widget& kept = MakeWidget("kept");
    Widget& gone = MakeWidget("gone");
    // Both subscriptions are static, so it is the destruction of the target that ends one of them.
    Mechanism::Ins().Listen("K", EventHandler(gone, &Widget::Refresh), 0, true, false);
    Mechanism::Ins().Listen("K", EventHandler(kept, &Widget::Refresh), 0, true, false);
    gone.GetGameObject().Destroy();
    Fire("K");  // destroy is deferred: still alive this frame
    test.Step();
    Fire("K");
    EXPECT_EQ(calls, (Calls{"gone", "kept", "kept"}));
    // The dead target's entry has been taken out of the list, not merely passed over.
    EXPECT_EQ(Mechanism::Ins().Listeners().size(), 1u);
}

TEST_F(EventBusSceneTest, SceneUnloadDropsEverySubscriptionThatIsNotStatic) {
    // The target survives the scene change, so a subscription that disappears was dropped for
    // lacking the static flag, not because its object died.
    Widget& persistent = MakeWidget("persistent", true);
    Mechanism::Ins().Listen(
        "K", EventHandler::Bound(persistent, "scene", [this] { calls.push_back("scene-scoped"); }),
        0, false, false);
    Mechanism::Ins().Listen(
        "K", EventHandler::Bound(persistent, "static", [this] { calls.push_back("static"); }), 0,
        true, false);
    Mechanism::Ins().Listen(
        "K", EventHandler::Bound(persistent, "once", [this] { calls.push_back("static once"); }), 0,
        true, true);
    test.runtime().LoadScene("Second");
    test.Step();
    Fire("K");
    Fire("K");
    // The scene-scoped handler is missing from both raises. Being static does not cancel
    // once-only: "static once" survives the load but answers just the first raise.
    EXPECT_EQ(calls, (Calls{"static", "static once", "static"}));
}

}  // namespace
}  // namespace game
