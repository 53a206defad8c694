#pragma once

#include <optional>
#include <string>

#include "platform/base/event.h"
#include "platform/base/listener.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

/// Twice a second, tells its listeners which track chunk the running character is in: the chunk object's name and
/// the name of the template it was made from. Outside a run, and while the loading screen shows, it tells nothing.
class CurrentChunkFinderBehaviour final : public Component {
public:
    static constexpr float RefreshRate = 0.5f;

    /// The instance name, then the template name. Raised after every search that finds a chunk, changed or not.
    Event<std::string, std::string> OnCurrentChunkChanged;

    /// The part of a chunk object's name before "(clone)", in any case; the whole name when there is none.
    static std::string TemplateName(std::string_view instanceName);
    /// Looks for the chunk at once.
    void Search();

private:
    DESCRIBED(CurrentChunkFinderBehaviour);

    void OnCreated() override;
    void OnUpdate() override;

    float _timer = RefreshRate;
};

/// The process's one finder, whose object it makes on the first `AddListener` and never again.
class CurrentChunkFinder {
public:
    using CurrentChunkChanged = Listener<std::string, std::string>;

    static CurrentChunkFinder& Instance();

    void AddListener(CurrentChunkChanged listener);
    void RemoveListener(const CurrentChunkChanged& listener);
    /// Lets the next `AddListener` make the object again, as in a new process; for tests, whose worlds end between
    /// them.
    void ResetForTesting() {
        _behaviour = nullptr;
        _created = false;
    }

private:
    Ref<CurrentChunkFinderBehaviour> _behaviour;
    bool _created = false;
};

/// Shows on a debug label the chunk that the character is in.
class CurrentChunkLabel final : public Component {
public:
    void OnChunkChanged(std::string instanceName, std::string templateName);

private:
    DESCRIBED(CurrentChunkLabel);

    void OnStart() override;
    void OnDestroyed() override;

    Ref<TextLabel> _chunkText;
    std::string _textFormat = "Chunk: {0}";
};

}  // namespace Brantel::Vovezur
