/*
 * Checks the layered background's colours, its turning rays and its particle streams. Each test
 * builds what it needs from JSON through the widget fixture, acts on a component and reads the
 * results from the named child objects. Motion is driven by the static
 * VovezurTime::unscaledDeltaTime, which a test sets before it steps, so the time that passes is
 * the number of steps times that value.
 */
#include "core/time/vovezur_time.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/transform.h"
#include "tests/ui/widgets/widget_fixture.h"
#include "ui/widgets/backgrounds/modular_background.h"
#include "ui/widgets/effects/shape_effects.h"

namespace Brantel::Vovezur {
namespace {

class Backgrounds : public WidgetFixture {
protected:
    // The delta is static and would otherwise carry over into the next test, where things would
    // move that should stand still.
    ~Backgrounds() override { VovezurTime::unscaledDeltaTime = 0; }

    void ShowBackground() { Show(R"("backdrop": {"extends": "kit/modular_background"})"); }

    static int ParticleCopies(SceneObject& stream) {
        int copies = 0;
        for (const Ref<ParticleSystem>& copy : Copies(stream))
            copies += copy ? 1 : 0;
        return copies;
    }
    /// The copies of the prefab, which lies beside them.
    static std::vector<Ref<ParticleSystem>> Copies(SceneObject& stream) {
        std::vector<Ref<ParticleSystem>> copies;
        for (const Ref<SceneObject>& child : stream.Children()) {
            // The prefab "puff" has a particle system too, so it is left out by its name; counted
            // in, three clones would come out as four.
            if (child->Name() != "puff" && child->GetComponent<ParticleSystem>())
                copies.push_back(child->GetComponent<ParticleSystem>());
        }
        return copies;
    }
};

TEST_F(Backgrounds, ASchemaColoursEachPartAndNoAlphaHidesIt) {
    ShowBackground();
    ModularBackgroundColorSchema schema;
    schema.ID = "test";
    schema.Background = Color::Red();
    // Only the alpha of 0 switches the part's object off. The rays, at 0.5 and 0.25, stay visible
    // and keep their alpha in the colour.
    schema.Glow = Color{1, 1, 1, 0};
    schema.Rays = Color{0, 1, 0, 0.5f};
    schema.Rays_02 = Color{0, 0, 1, 0.25f};
    Get<ModularBackgroundColorReceiver>("backdrop").TryApplySchema(schema);

    EXPECT_EQ(Get<Image>("background").GetColor(), Color::Red());
    EXPECT_FALSE(Named("glow").IsActiveSelf());
    // The colour of a ray layer is carried by the effect on its "quarter" child, not by the
    // layer's own object.
    EXPECT_EQ(Named("rays").FindDescendant("quarter")->GetComponent<SquareRepeatImageEffect>()->GetColor(),
              schema.Rays);
    EXPECT_EQ(Named("rays_02").FindDescendant("quarter")->GetComponent<SquareRepeatImageEffect>()->GetColor(),
              schema.Rays_02);
    EXPECT_TRUE(Named("rays").FindDescendant("quarter")->IsActiveSelf());
}

TEST_F(Backgrounds, TheContextGivesTheFallbackOrTheDefaultSchema) {
    EXPECT_EQ(ModularBackgroundColorSchema::GetSchemaByContext(nullptr), "blue_background");
    // With no context the second argument is the answer when it is given; without it the answer is
    // "blue_background", as above.
    EXPECT_EQ(ModularBackgroundColorSchema::GetSchemaByContext(nullptr, "yellow_background"), "yellow_background");
}

TEST_F(Backgrounds, RaysTurnInRealTime) {
    ShowBackground();
    VovezurTime::unscaledDeltaTime = 0.5f;
    // Four steps of 0.5 make 2 seconds. At -9 degrees a second that is -18, which the Euler angle
    // reports as 342, and at 6 degrees a second it is 12.
    Step(4);
    // The template turns its layers at -9 and 6 degrees a second.
    EXPECT_NEAR(Get<Transform>("rays").EulerAngles().z, 360 - 18, 0.01f);
    EXPECT_NEAR(Get<Transform>("rays_02").EulerAngles().z, 12, 0.01f);
}

TEST_F(Backgrounds, ParticleStreamsFollowTheDirectionAndRampTheirSpeed) {
    // The streams ask for 3 and 2 clones, so a mix-up of the two directions would show in the
    // counts.
    Show(R"("streams": {"components": {"ModularBackgroundParticles": {}}, "children": {
              "particlesForward": {"components": {"BackgroundCylinderParticles": {"particlePrefab": "puff", "particleClones": 3}},
                                   "children": {"puff": {"active": false, "particles": {"looping": true}}}},
              "particlesBackward": {"components": {"BackgroundCylinderParticles": {"particlePrefab": "puff", "particleClones": 2}},
                                    "children": {"puff": {"active": false, "particles": {"looping": true}}}}}})");
    auto& streams = Get<ModularBackgroundParticles>("streams");
    // The ramp time is 0. Had the curve been applied, the speed would be its constant 5 instead of
    // 1.
    streams.SetupParticles(LoadingScreenParticleDirection::Both, 0, KeyframeCurve::Constant(5));
    Step();
    EXPECT_EQ(ParticleCopies(Named("particlesForward")), 3);
    EXPECT_EQ(ParticleCopies(Named("particlesBackward")), 2);
    // No time to ramp over leaves the speed alone.
    for (SceneObject* stream : {&Named("particlesForward"), &Named("particlesBackward")}) {
        for (const Ref<ParticleSystem>& copy : Copies(*stream))
            EXPECT_EQ(copy->simulationSpeed, 1);
    }

    VovezurTime::unscaledDeltaTime = 0.25f;
    // The new setup allows only the forward stream and ramps over 1 second along a line from 0 to
    // 2.
    streams.SetupParticles(LoadingScreenParticleDirection::Forward, 1, KeyframeCurve::Linear(0, 0, 1, 2));
    Step(2);
    EXPECT_EQ(ParticleCopies(Named("particlesBackward")), 0);
    // Still three: setting up again must not add another set of copies to the first. The test
    // stops here if the count is off, since with no copies the loop below would check nothing.
    ASSERT_EQ(ParticleCopies(Named("particlesForward")), 3);
    // Eight steps of 0.25 make 2 seconds, twice the ramp, so the speed must have stopped at the
    // curve's last value, 2.
    Step(6);
    for (const Ref<ParticleSystem>& copy : Copies(Named("particlesForward")))
        EXPECT_FLOAT_EQ(copy->simulationSpeed, 2);
}

}  // namespace
}  // namespace Brantel::Vovezur
