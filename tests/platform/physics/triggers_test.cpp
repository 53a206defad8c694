/*
 * Checks when trigger volumes tell their listeners that something came in or went out. Each gate
 * carries a listener that appends + or - and its name to one shared string, and NextFrame runs a
 * frame and takes that string. The order of the letters is therefore the order of the calls, and
 * an empty string means that nothing fired.
 */
#include <string>
#include <utility>

#include "tests/platform/physics/physics_fixture.h"

namespace Brantel::Testing {
namespace {

class TriggerLog : public Component, public TriggerListener {
public:
    explicit TriggerLog(std::string& log) : _log(log) {}

    // Logs the name of the listener's own object, not of the other one, so both sides of a meeting
    // can be told apart.
    void OnTriggerEntered(Collider& /*other*/) override { _log += "+" + ObjectName(); }
    void OnTriggerExited(Collider& /*other*/) override { _log += "-" + ObjectName(); }

private:
    std::string& _log;
};

class TriggerVolumes : public PhysicsFixture {
protected:
    Ref<BoxCollider> AddGate(std::string name, float near, float far) {
        const Ref<BoxCollider> gate = AddBox({-20, 0, near}, {20, 20, far});
        gate->SetTrigger(true);
        gate->GetObject().SetName(std::move(name));
        gate->GetObject().AddComponent<TriggerLog>(_log);
        return gate;
    }

    std::string NextFrame() {
        RunFrames();
        // Empties the log as it returns it, so the next call starts afresh.
        return std::exchange(_log, {});
    }

private:
    std::string _log;
};

TEST_F(TriggerVolumes, ThinOnesCrossedInOneFrameFireInTheOrderMet) {
    PlaceFeet({0, 0, 50000});
    // Created in another order than they are met, so creation order cannot give the expected
    // result.
    AddGate("b", 50012, 50013);
    AddGate("a", 50005, 50006);
    AddGate("c", 50019, 50060);
    EXPECT_EQ(NextFrame(), "");
    Move({0, 0, 20});
    // The runner goes from 50000 to 50020, through a and b and into c. All entries come before the
    // exits, and c stays entered until the last move takes it past 50060.
    EXPECT_EQ(NextFrame(), "+a+b+c-a-b");
    Move({0, 0, 20});
    EXPECT_EQ(NextFrame(), "");
    Move({0, 0, 30});
    EXPECT_EQ(NextFrame(), "-c");
}

TEST_F(TriggerVolumes, AWorldShiftNeitherRepeatsNorLosesAnEntry) {
    PlaceFeet({0, 0, 5000});
    const std::vector gates{AddGate("tunnel", 4990, 5100), AddGate("thin", 5010, 5011)};
    EXPECT_EQ(NextFrame(), "+tunnel");

    Move({0, 0, 20});
    // Runner and gates shift by the same amount, after the move but before the frame that reports
    // it. The crossing of the thin gate has to survive this, and the tunnel must not be entered
    // twice even though its collider is switched off and on.
    capsule->GetTransform().Translate({0, 0, -5000});
    for (const Ref<BoxCollider>& gate : gates) {
        gate->GetTransform().Translate({0, 0, -5000});
        gate->SetEnabled(false);
        gate->SetEnabled(true);
    }
    EXPECT_EQ(NextFrame(), "+thin-thin");
}

TEST_F(TriggerVolumes, AFarJumpSweepsNothing) {
    AddGate("gate", 100, 101);
    // Lets one frame see the runner at its start, so that the jump is measured from there.
    NextFrame();
    PlaceFeet({0, 0, 1000});
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(TriggerVolumes, SwitchingOffGivesNoExitAndSwitchingOnEntersAnew) {
    const Ref<BoxCollider> gate = AddGate("gate", -5, 5);
    EXPECT_EQ(NextFrame(), "+gate");
    gate->SetEnabled(false);
    EXPECT_EQ(NextFrame(), "");
    gate->SetEnabled(true);
    EXPECT_EQ(NextFrame(), "+gate");

    // As when a pool takes it back and hands it out again.
    gate->GetObject().SetActive(false);
    // Here off and on fall within one frame and still count as a new entry, unlike switching the
    // collider alone in the world shift test.
    gate->GetObject().SetActive(true);
    EXPECT_EQ(NextFrame(), "+gate");

    gate->GetObject().Destroy();
    RunFrames(2);
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(TriggerVolumes, TwoTriggersMeetOnlyIfOneIsAMover) {
    // The runner is far away at 0, so the zone and the probe can only meet each other.
    AddGate("zone", 100, 101)->GetTransform().SetEulerAngles({0, 10, 0});
    const Ref<BoxCollider> probe = AddGate("probe", 99, 102);
    EXPECT_EQ(NextFrame(), "");
    probe->SetMover(true);
    EXPECT_EQ(NextFrame(), "+zone+probe");
    probe->GetTransform().Translate({0, 0, -30});
    EXPECT_EQ(NextFrame(), "-zone-probe");
    probe->GetTransform().Translate({0, 0, 60});
    // From 69 to 129 in one frame the probe passes the zone at 100, so both the entry and the exit
    // are reported.
    EXPECT_EQ(NextFrame(), "+zone+probe-zone-probe");
}

}  // namespace
}  // namespace Brantel::Testing
