/*
 * Drives a small state machine frame by frame and compares the journal that its states write. A
 * state adds "+a" on entry, "a" on update and "-a" on exit, and an extension adds its own mark, so
 * one string shows the order of all calls in a frame. Events are dispatched between frames, and
 * the transitions they cause show up in the next one. The last test covers the registry of
 * systems, which is shared by the whole process.
 */
#include "core/state/state_machine.h"

#include "platform/base/describe.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

enum class Stage { Stay, A, B, C, Missing };
DESCRIBE_ENUM(Stage, Stay, A, B, C, Missing);

struct Journal : StateMachineVariablesContainer {
    std::string text;
};

template <char Name>
class Step : public StateMachineState<Journal> {
    void OnEnterState() override { _variables->text += {'+', Name}; }
    void OnStateUpdate() override { _variables->text += Name; }
    void OnExitState() override { _variables->text += {'-', Name}; }
};

class Watched : public StateMachineEventContainer {
    std::vector<EventId> GetEvents() const override { return {EventId::RunStarted, EventId::RunEnded}; }
};

class Machine : public StateMachine<Stage, StateMachineState<Journal>, Journal> {
    void AddStates() override {
        _startState = Stage::A;
        _eventContainer = GetComponent<Watched>();
        _variablesContainer = GetComponent<Journal>();
        AddState<Step<'a'>>(Stage::A);
        AddState<Step<'b'>>(Stage::B);
        AddState<Step<'c'>>(Stage::C);
        AddConnection(EventId::RunStarted, Stage::A, Stage::B);
        AddConnection(EventId::RunStarted, Stage::A, Stage::C);
        AddConnection(EventId::RunEnded, Stage::B, Stage::C);
        // Missing is a value of the enum for which no state is added, so this connection leads to
        // the error that the first test expects.
        AddConnection(EventId::RunStarted, Stage::C, Stage::Missing);
    }
};

// Writes straight into the journal's text through a reference, so the journal has to outlive the
// extension.
struct Marker : StateExtension {
    Marker(std::string& journal, char mark) : journal(journal), mark(mark) {}
    void EnterState() override { journal += mark; }
    void PostEnterState() override { journal += '.'; }
    void Destroy() override { journal += {'~', mark}; }

    std::string& journal;
    char mark;
};

struct DerivedMarker : Marker {
    using Marker::Marker;
};

class StateMachines : public SceneFixture {
protected:
    std::string Frame() {
        RunFrames();
        // Takes the text and empties the journal, so each call returns only what was written since
        // the one before.
        return std::exchange(journal->text, "");
    }

    // The machine looks up the other two with GetComponent, so all three sit on one object. The
    // order of the fields matters, as the later two are initialized through journal.
    Ref<Journal> journal = Spawn<Journal>();
    Ref<Watched> watched = journal->GetObject().AddComponent<Watched>();
    Ref<Machine> machine = journal->GetObject().AddComponent<Machine>();
};

TEST_F(StateMachines, AnEarlyEventChainsTransitionsWithinOneFrame) {
    // State a has no connection for this event, yet it is not lost: it waits until b is entered.
    EventProvider::RunEnded.DispatchEvent();
    EXPECT_EQ(Frame(), "+aa");
    EventProvider::RunStarted.DispatchEvent();
    // Of the two connections that leave a on this event, the one added first wins. b is left at
    // once through the waiting RunEnded and never gets an update; c gets its first in the next
    // frame. RunStarted was used up by the first move, so it does not carry the machine on from c.
    EXPECT_EQ(Frame(), "a-a+b-b+c");
    EXPECT_EQ(Frame(), "c");

    const ExpectError invalid("Invalid state requested: Missing");
    EventProvider::RunStarted.DispatchEvent();
    // The old state is left before the missing one is looked up, so c gets its exit and nothing is
    // entered.
    EXPECT_EQ(Frame(), "c-c");
}

TEST_F(StateMachines, ADerivedExtensionReplacesItsBaseAndWrapsTheEntry) {
    machine->AddStateExtension(Stage::A, MakeShared<Marker>(journal->text, '1'));
    machine->ReplaceStateExtension(Stage::A, MakeShared<DerivedMarker>(journal->text, '2'));
    // Replacing matches the base type, and the old extension is destroyed at once, before the
    // frame. Then the new one's mark and its dot enclose the entry of the state, and the update
    // follows.
    EXPECT_EQ(Frame(), "~12+a.a");
    machine->DestroyComponent();
    // The component still gets its update in this frame. Its end destroys the extension but does
    // not exit the state, so there is no "-a".
    EXPECT_EQ(Frame(), "a~2");
}

struct ClockSystem : Object, IGenericSystem {
    void InitializeData(Ref<Vovezur::SystemDataContainer>) override {}
    void Setup() override {}
    std::type_index Interface() const override { return typeid(ClockSystem); }
    void Destroy() override { foundWhileDestroyed = static_cast<bool>(GetSystem<ClockSystem>()); }

    // Empty until Destroy runs. The comparison with false therefore also proves that Destroy was
    // called, and that the system could no longer be found by then.
    std::optional<bool> foundWhileDestroyed;
};

TEST(Systems, OneForEachInterfaceUntilUnregistered) {
    SystemProvider& systems = SystemProvider::Instance();
    const auto system = MakeShared<ClockSystem>();
    const int id = systems.Register(system);
    EXPECT_THROW(systems.Register(MakeShared<ClockSystem>()), ArgumentException);
    EXPECT_EQ(GetSystem<ClockSystem>().Get(), system.Get());

    systems.Unregister(id);
    EXPECT_EQ(system->foundWhileDestroyed, false);
    EXPECT_THROW(systems.Unregister(id), KeyNotFoundException);
    // The refused registration used up no number, and a number that was given back is not handed
    // out again.
    EXPECT_EQ(systems.Register(system), id + 1);
    systems.Unregister(id + 1);
}

}  // namespace
}  // namespace Brantel::Testing
