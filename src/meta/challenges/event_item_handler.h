#pragma once

#include <string>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class DetailedRewardOrigin;
struct ChallengeInstanceData;
struct EventItemData;
struct RewardItemData;

/// What the rewards manager asks of the handler of an event item.
class IEventItemHandler {
public:
    virtual ~IEventItemHandler() = default;

    virtual void HandleReceivedEventItem(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin) = 0;
    virtual int GetEventMultiplierValue(const ChallengeInstanceData& instance) const = 0;
    virtual int GetEventMultiplierValue(const RewardItemData& reward) const = 0;
    virtual bool IsRewardAvailable(const ChallengeInstanceData& instance) const = 0;
};

/// The base of the handlers of event-item rewards, whose items the challenge game data defines. The game mode that
/// uses an item derives its handler from this and says what receiving the item does.
class EventItemHandler : public IEventItemHandler {
public:
    static constexpr int DefaultEventMultiplier = 1;

    /// Keeps the item's record when the game data has it.
    explicit EventItemHandler(std::string eventItemId);

    int GetEventMultiplierValue(const ChallengeInstanceData&) const override { return DefaultEventMultiplier; }
    int GetEventMultiplierValue(const RewardItemData&) const override { return DefaultEventMultiplier; }
    /// An event item pays only while its challenge runs.
    bool IsRewardAvailable(const ChallengeInstanceData& instance) const override;

    /// Null when the game data lacks the item.
    const Shared<EventItemData>& ItemData() const { return _eventItemData; }

private:
    Shared<EventItemData> _eventItemData;
};

}  // namespace Brantel::Vovezur
