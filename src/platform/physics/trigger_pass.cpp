#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/diagnostics.h"
#include "platform/physics/body_list.h"
#include "platform/physics/physics.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

/// Two colliders that have shifted against each other by more than this in one frame were placed, not moved, and the
/// way between does not count.
constexpr float kLongestSweep = 150.0f;

/// One of a pair, as long as its object has not been deactivated.
struct Party {
    Ref<Collider> collider;
    int activation = 0;

    explicit Party(Collider* present) : collider(present), activation(present->Activation()) {}

    bool IsPresent() const {
        return collider && collider->IsActiveAndEnabled() && collider->Activation() == activation;
    }
    bool operator==(const Party&) const = default;
};

struct Pair {
    Party mover;
    Party other;

    bool IsPresent() const { return mover.IsPresent() && other.IsPresent(); }
    bool operator==(const Pair&) const = default;
};

struct Entry {
    Pair pair;
    /// When in the frame it happened, then the order in which it was found.
    std::pair<double, std::size_t> order;
};

/// Finds what has entered and left the triggers since the last frame, and tells the listeners.
class TriggerPass {
public:
    void Run() {
        std::swap(_inside, _wereInside);
        _inside.clear();
        _entries.clear();
        _exits.clear();

        BodyList& list = BodyList::Instance();
        for (const Body& body : list.Bodies()) {
            if (body.collider->IsMover() && body.collider->IsActiveAndEnabled()) FindPairs(body);
        }
        list.EndTriggerPass();

        std::ranges::sort(_entries, {}, &Entry::order);
        for (const Pair& pair : _wereInside)
            NoteIfLeft(pair);
        for (const Entry& entry : _entries)
            NoteIfLeft(entry.pair);
        for (const Entry& entry : _entries)
            Notify(entry.pair, &TriggerListener::OnTriggerEntered);
        for (const Pair& pair : _exits)
            Notify(pair, &TriggerListener::OnTriggerExited);
    }

private:
    using Hook = void (TriggerListener::*)(Collider&);

    static bool Contains(const std::vector<Pair>& pairs, const Pair& pair) {
        const Pair reversed{pair.other, pair.mover};
        return std::ranges::any_of(pairs, [&](const Pair& known) { return known == pair || known == reversed; });
    }

    void FindPairs(const Body& mover) {
        const LayerMask layers = Physics::CollidingLayers(mover.Layer());
        const Bounds reach = mover.shape.Enclosure().Expanded(kLongestSweep);
        BodyList::Instance().ForEachNear(reach, [&](const Body& other) {
            const bool hasTrigger = mover.collider->IsTrigger() || other.collider->IsTrigger();
            const bool isFoundFromOther = other.collider->IsMover() && &other <= &mover;
            const bool isSameObject = &other.collider->GetObject() == &mover.collider->GetObject();
            if (hasTrigger && !isFoundFromOther && !isSameObject && layers.Contains(other.Layer())) Test(mover, other);
        });
    }

    void Test(const Body& mover, const Body& other) {
        // Relative, so that a shift of the whole world is no motion at all.
        Geometry::Point motion = mover.Travel() - other.Travel();
        if (!(glm::length(motion) <= kLongestSweep)) motion = Geometry::Point(0.0);
        const Geometry::Shape before = mover.shape.MovedBy(-motion);
        Bounds swept = before.Enclosure();
        swept.Encapsulate(mover.shape.Enclosure());
        if (!swept.Intersects(other.shape.Enclosure())) return;

        const Pair pair{Party(mover.collider), Party(other.collider)};
        const bool overlaps = Geometry::Overlap(mover.shape, other.shape);
        if (overlaps) _inside.push_back(pair);
        if (Contains(_wereInside, pair)) return;
        const std::optional<double> touch = Geometry::FirstTouch(before, motion, other.shape);
        // A touch at the very start, with none at the last pass, is a collider that was not there then.
        if (overlaps || touch > 0.0) _entries.push_back({pair, {touch.value_or(1.0), _entries.size()}});
    }

    void NoteIfLeft(const Pair& pair) {
        if (!Contains(_inside, pair)) _exits.push_back(pair);
    }

    static void Notify(const Pair& pair, Hook hook) {
        if (!pair.IsPresent()) return;  // An earlier listener may have switched either off.
        Tell(*pair.other.collider, *pair.mover.collider, hook);
        Tell(*pair.mover.collider, *pair.other.collider, hook);
    }

    static void Tell(Collider& own, Collider& other, Hook hook) {
        // By index, since a listener may add components.
        for (std::size_t i = 0; i < own.GetObject().ComponentSpan().size(); ++i) {
            auto* listener = dynamic_cast<TriggerListener*>(own.GetObject().ComponentSpan()[i].get());
            if (listener != nullptr) Diagnostics::Guard([&] { (listener->*hook)(other); });
        }
    }

    std::vector<Pair> _inside;
    std::vector<Pair> _wereInside;
    std::vector<Entry> _entries;
    std::vector<Pair> _exits;
};

TriggerPass pass;
const FrameStep kStep(FramePhase::Triggers, [] { pass.Run(); });

}  // namespace
}  // namespace Brantel
