#pragma once

#include <array>

#include "runner/character/stumble/stumble_config.h"

namespace Brantel::Vovezur {

/// The open stumble windows.
class StumbleGroupTimer {
public:
    /// Opens the window, or starts it again.
    void AddStumble(StumbleGroup group, float duration);
    void Clear();
    /// Raises `Motor_StumbleGroupExpired` for each window that closes.
    void Update();
    bool HasActive(StumbleGroup group) const { return _entries.at(static_cast<size_t>(group)).Active; }
    bool HasAnyActive() const;

private:
    struct GroupEntry {
        StumbleGroup Group;
        bool Active = false;
        float Timer = 0.0f;
    };

    std::array<GroupEntry, 2> _entries{{{StumbleGroup::Default}, {StumbleGroup::DangerousSurface}}};
};

}  // namespace Brantel::Vovezur
