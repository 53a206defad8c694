/*
 * Lists the particle settings' fields and enum values by name for reading content, and adds short
 * forms in which a bare number stands for a whole range or burst.
 */
#include "platform/render/particles/particle_settings.h"

#include "platform/assets/content_reader.h"
#include "platform/base/describe.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace Brantel {

DESCRIBE_ENUM(EmitterShape, Cone, Sphere, Ring, Box);
DESCRIBE_ENUM(ParticleFacing, Camera, Velocity, Ground);
DESCRIBE_ENUM(ParticleStopAction, None, Deactivate, Destroy);

DESCRIBE(ParticleRange) {
    FIELD(min);
    FIELD(max);
}

DESCRIBE(ParticleBurst) {
    FIELD(count);
    FIELD(time);
}

DESCRIBE(ParticleSettings) {
    FIELD(duration);
    FIELD(looping);
    FIELD(playOnEnable);
    FIELD(prewarm);
    FIELD(startDelay);
    FIELD(simulationSpeed);
    FIELD(unscaledTime);
    FIELD(worldSpace);
    FIELD(stopAction);
    FIELD(rate);
    FIELD(rateOverDistance);
    FIELD(bursts);
    FIELD(maxParticles);
    FIELD(shape);
    FIELD(radius);
    FIELD(angle);
    FIELD(box);
    FIELD(lifetime);
    FIELD(speed);
    FIELD(size);
    FIELD(sizeX);
    FIELD(rotation);
    FIELD(spin);
    FIELD(color);
    FIELD(colorMax);
    FIELD(colors);
    FIELD(gravity);
    FIELD(drag);
    FIELD(sizeOverLife);
    FIELD(colorOverLife);
    FIELD(facing);
    FIELD(stretch);
    FIELD(look);
    FIELD(texture);
    FIELD(additive);
    FIELD(mesh);
}

namespace {

bool ReadConstant(const ContentNode& node, void* range, ContentReader& /*reader*/) {
    // Anything but a number returns false and leaves the range untouched. The cast relies on
    // kRangeForm pairing this reader with ParticleRange.
    if (node.IsNumber()) *static_cast<ParticleRange*>(range) = ParticleRange::Constant(node.AsFloat());
    return node.IsNumber();
}

bool ReadBurstAtStart(const ContentNode& node, void* burst, ContentReader& /*reader*/) {
    // A bare 20 becomes a burst with a count of 20; its other members take their defaults, not
    // what the burst held before.
    if (node.IsNumber()) *static_cast<ParticleBurst*>(burst) = {.count = node.AsInt()};
    return node.IsNumber();
}

// Nothing here refers to these two again; constructing them is what pairs each reader with its
// type.
const ContentForm kRangeForm(TypeOf<ParticleRange>(), &ReadConstant);
const ContentForm kBurstForm(TypeOf<ParticleBurst>(), &ReadBurstAtStart);

}  // namespace

}  // namespace Brantel
