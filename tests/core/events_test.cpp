/*
 * Exercises the event bus, the scene components that raise and hear its events, the observable
 * variables with their references, and the stack traces of the game's exceptions. Events and
 * variables are reached through static providers, so what one test leaves in them can be seen by
 * the next. Listeners belong to an owner object, which is also the handle for removing them. The
 * trace tests compare stacks taken in the same function and depend on exact frame counts.
 */
#include <limits>
#include <thread>

#include "core/events/event_components.h"
#include "core/events/event_provider.h"
#include "core/variables/variable_provider.h"
#include "core/vovezur_exception.h"
#include "platform/base/text.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

struct Ear : Object {
    void Hear() { ++heard; }
    int heard = 0;
};

TEST(EventBus, RefusesASecondRegistrationAndANestedDispatch) {
    const ExpectError twice("RunStarted was added twice!");
    const ExpectError nested("RunStarted dispatched while dispatching!");
    Ear ear;
    EventProvider::RunStarted.AddListener(&ear, &Ear::Hear);
    // The same owner and method again: it is refused with a logged error, so one dispatch still
    // raises heard by only 1.
    EventProvider::RunStarted.AddListener(&ear, &Ear::Hear);
    // Same owner but a different handler, so it is accepted. The dispatch inside it is refused and
    // logged, which also keeps the bus from recursing without end.
    EventProvider::RunStarted.AddListener(&ear, [] { EventProvider::RunStarted.DispatchEvent(); });
    EventProvider::RunStarted.DispatchEvent();
    EXPECT_EQ(ear.heard, 1);
}

TEST(EventBus, AListenerPutBackDuringADispatchWaitsForTheNext) {
    Ear first;
    Ear second;
    // Runs before second's listener and moves that listener out and back in. The new registration
    // does not take part in the running dispatch, so second hears nothing yet.
    EventProvider::RunEnded.AddListener(&first, [&] {
        EventProvider::RunEnded.RemoveListener(&second, &Ear::Hear);
        EventProvider::RunEnded.AddListener(&second, &Ear::Hear);
    });
    EventProvider::RunEnded.AddListener(&second, &Ear::Hear);
    EventProvider::RunEnded.DispatchEvent();
    EXPECT_EQ(second.heard, 0);

    // Drops the handler that kept shuffling second, so the next dispatch reaches second normally.
    EventProvider::RunEnded.RemoveListeners(&first);
    EventProvider::RunEnded.DispatchEvent();
    EXPECT_EQ(second.heard, 1);
}

TEST(EventBus, StillDispatchesAfterAListenerThrew) {
    Ear ear;
    EventProvider::Pickups_Key.AddListener(&ear, [&] {
        // Throws on the first call only. If the bus still counted itself as dispatching
        // afterwards, the second dispatch would be refused as nested and heard would stop at 1.
        if (++ear.heard == 1) throw InvalidOperationException("once");
    });
    EXPECT_THROW(EventProvider::Pickups_Key.DispatchEvent(), InvalidOperationException);
    EventProvider::Pickups_Key.DispatchEvent();
    EXPECT_EQ(ear.heard, 2);
}

TEST(EventBus, ByIdChecksThePayloadAndRunsDataLessListenersFirst) {
    const LogCapture log;
    Ear owner;
    std::string calls;
    EventProvider::TryAddListener<int>(EventId::Gained_Coins,
                                       {&owner, [&](int coins) { calls += std::to_string(coins); }});
    // Gained_Coins carries an int, so this float listener must never run: "float" does not turn up
    // in calls, even when a float is dispatched.
    EventProvider::TryAddListener<float>(EventId::Gained_Coins, {&owner, [&](float) { calls += "float"; }});
    EventProvider::TryAddListener(EventId::Gained_Coins, {&owner, [&] { calls += "plain"; }});

    // Three dispatches that reach nobody: one without the payload, one with a float in place of an
    // int, and one of another event. Even the listener that takes no data stays silent on the
    // first two.
    EventProvider::TryDispatchEvent(EventId::Gained_Coins);
    EventProvider::TryDispatchEvent(EventId::Gained_Coins, 1.5f);
    EventProvider::TryDispatchEvent(EventId::Debug_PauseTLR);
    EXPECT_EQ(calls, "");
    // The plain listener was added after the int listener but runs before it, hence "plain7".
    EventProvider::TryDispatchEvent(EventId::Gained_Coins, 7);
    EXPECT_EQ(calls, "plain7");
    EXPECT_TRUE(log.Contains("Got float, but expected"));
    EXPECT_TRUE(log.Contains("Nothing is dispatched"));
}

class EventComponents : public SceneFixture {};

TEST_F(EventComponents, ContentRaisesAndHearsEventsByNameOrNumber) {
    // The raiser names the event by its text and the listener by its number. The listener
    // switching the object off proves that both forms lead to the same event.
    const auto object = SpawnJson(R"json({ "components": {
        "EventRaiser": { "eventId": "Audio_Pling" },
        "EventListener": { "listenedEventId": 11013, "firedEvent": "SceneObject.SetActive(false)" } } })json");
    object->GetComponent<EventRaiser>()->RaiseEvent();
    EXPECT_FALSE(object->IsActiveSelf());
}

TEST(Variables, NotifyOnlyOnChangeAndReferencesFallBackToTheirConstant) {
    Ear ear;
    VariableProvider::GetInt(IntVariableId::Boards)->OnChanged.Add(&ear, &Ear::Hear);
    IntReference shared;
    shared.Constant = 9;
    shared.VariableId = IntVariableId::Boards;
    // Writes through to the shared variable and leaves Constant at 9. This is the one change that
    // notifies; setting 3 again on the next line does not.
    shared.SetValue(3);
    VariableProvider::SetInt(IntVariableId::Boards, 3);
    EXPECT_EQ(ear.heard, 1);
    EXPECT_EQ(shared.Value(), 3);

    IntReference unknown;
    unknown.Constant = 9;
    // No variable answers to this id, so Value falls back to Constant, 9.
    unknown.VariableId = static_cast<IntVariableId>(55);
    // Taken before the first access to unknown, so the copy is not bound yet and can still follow
    // a new id.
    IntReference copy = unknown;
    EXPECT_EQ(unknown.Value(), 9);

    // Bound at the first access: a later id change does not reach it, and a copy made before it looks up on its own.
    unknown.VariableId = IntVariableId::Boards;
    EXPECT_EQ(unknown.Value(), 9);
    copy.VariableId = IntVariableId::Boards;
    EXPECT_EQ(copy.Value(), 3);
    EXPECT_EQ(VariableProvider::GetBool(BoolVariableId::None), nullptr);

    // Read as a plain value, a reference looks up through a copy and keeps nothing; a variable reads its value.
    IntReference fresh;
    fresh.VariableId = IntVariableId::Boards;
    EXPECT_EQ(static_cast<int>(fresh), 3);
    // Value gives the default constant 0 here, which also proves that the conversion above bound
    // nothing: a bound reference would still give 3.
    fresh.VariableId = IntVariableId::None;
    EXPECT_EQ(fresh.Value(), 0);
    EXPECT_EQ(static_cast<int>(*VariableProvider::GetInt(IntVariableId::Boards)), 3);

    // NaN equals nothing, itself too: each set of it is a change.
    GlobalFloat& cooldown = *VariableProvider::GetFloat(FloatVariableId::HoverboardCooldown);
    Ear floats;
    cooldown.OnChanged.Add(&floats, [&floats](float) { floats.Hear(); });
    cooldown.SetValue(std::numeric_limits<float>::quiet_NaN());
    cooldown.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(floats.heard, 2);
    // Leaves an ordinary number in the variable, which outlives this test.
    cooldown.SetValue(0);
}

// The main thread alone changes the value, while four workers change the listener list that those
// sets walk through.
TEST(Variables, OtherThreadsMaySubscribeWhileTheMainThreadSets) {
    GlobalInt& boards = *VariableProvider::GetInt(IntVariableId::Boards);
    Ear ear;
    boards.OnChanged.Add(&ear, &Ear::Hear);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&boards] {
            for (int i = 0; i < 300; ++i) {
                // Add returns the handle that Remove takes, so each round leaves the list as it
                // was.
                boards.OnChanged.Remove(boards.OnChanged.Add([](int) {}));
            }
        });
    }
    for (int i = 1; i <= 1000; ++i) {
        // Each set raises the value by one and so counts as a change: 1000 sets give ear exactly
        // 1000 calls, however the workers interleave.
        boards.SetValue(boards.Value() + 1);
    }
    // The threads must be joined before the list is checked, and before the vector goes away:
    // destroying a joinable std::thread ends the program.
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(ear.heard, 1000);
    boards.OnChanged.RemoveAll(&ear);
    // Holds only if no worker's listener was left behind by a racing Add and Remove.
    EXPECT_TRUE(boards.OnChanged.IsEmpty());
}

TEST(GameException, TakesOverTheInnerMessageAndTrace) {
    const IOException inner("disk full");
    // The inner message is appended to the outer one, and the inner trace replaces the wrapper's
    // own, so it points to where the first failure arose.
    const VovezurException outer("Save failed", std::make_exception_ptr(inner));
    EXPECT_EQ(outer.Message(), "Save failed\n Inner exception:disk full");
    EXPECT_EQ(outer.StackTrace(), inner.StackTrace());
    // The trace is taken on construction; no throw is needed.
    EXPECT_NE(VovezurException("never thrown").StackTrace(), "");
}

std::vector<std::string> Frames(const std::string& trace) {
    // Empty parts are dropped so that a trailing line break does not count as a frame.
    return Brantel::Strings::Split(trace, '\n', Brantel::Strings::EmptyParts::Remove);
}

/// Traces taken in one function share every frame below their first.
std::vector<std::string> BelowFirstFrame(const std::string& trace) {
    std::vector<std::string> frames = Frames(trace);
    if (!frames.empty()) frames.erase(frames.begin());
    return frames;
}

// Must not be inlined: the tests count frames, and inlining could remove the one that this
// function adds.
[[gnu::noinline]] std::string TraceSkipping(int extraSkipFrames) {
    std::string trace = VovezurException::GetCurrentStackTrace(extraSkipFrames);
    asm volatile("");  // Keeps this frame: an optimiser may not turn the call into a jump.
    return trace;
}

// Adds one frame between the test and the constructor. A skip of 1 hides it again, so the trace
// seems to start in the test.
[[gnu::noinline]] VovezurException MadeInHelper(int extraSkipFrames) {
    VovezurException made("reported", extraSkipFrames);
    asm volatile("");
    return made;
}

TEST(GameException, CurrentTraceStartsAtTheCallersCaller) {
    const std::string here = CurrentStackTrace();
    // With no extra skip the trace begins at the caller of TraceSkipping, which is this test. It
    // is therefore as deep as here, and only the first frames may differ, as the two calls sit at
    // different places.
    const std::string own = TraceSkipping(0);
    ASSERT_EQ(Frames(own).size(), Frames(here).size());
    EXPECT_EQ(BelowFirstFrame(own), BelowFirstFrame(here));
    EXPECT_EQ(Frames(TraceSkipping(1)), BelowFirstFrame(own));
    // Skipping more frames than the stack holds gives an empty text, not an error.
    EXPECT_EQ(VovezurException::GetCurrentStackTrace(1000), "");
}

TEST(GameException, ANewOneTracesFromTheCodeThatMadeIt) {
    const std::string here = CurrentStackTrace();
    const VovezurException direct("direct");
    // An inner exception without a trace of its own leaves the wrapper to take one.
    const VovezurException wrapping(std::make_exception_ptr(std::runtime_error("plain")));
    const VovezurException leavingTheHelperOut = MadeInHelper(1);
    for (const VovezurException* made : {&direct, &wrapping, &leavingTheHelperOut}) {
        EXPECT_EQ(Frames(made->StackTrace()).size(), Frames(here).size()) << made->Message();
        EXPECT_EQ(BelowFirstFrame(made->StackTrace()), BelowFirstFrame(here)) << made->Message();
    }
    // Without the skip the helper's own frame stays in, one more than in here.
    EXPECT_EQ(Frames(MadeInHelper(0).StackTrace()).size(), Frames(here).size() + 1);
    // Given no text of its own, the wrapper uses the inner message, which therefore appears twice.
    EXPECT_EQ(wrapping.Message(), "plain\n Inner exception:plain");
}

}  // namespace
}  // namespace Brantel::Testing
