#pragma once

#include <optional>
#include <string>

#include "platform/base/color.h"
#include "platform/base/date_time.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class ImageLoader;
struct TopRunGroup;

/// The top of the panel: the country's flag and name, the week, and the time left, which it counts down itself.
class TopRunHeader final : public Component {
public:
    static constexpr auto WeekKey = "ui.toprun.week";
    static constexpr auto TimeLeftKey = "ui.toprun.timeLeft";
    static constexpr auto DaysKey = "ui.time.dayPlural";

    /// Without a group, only the country that the player plays for.
    void SetHeaderInfo(Shared<TopRunGroup> group);
    void HideTimeInfo();
    /// The text for the time left; nothing when it shows what was shown.
    std::optional<std::string> TimeText(TimeSpan left);

private:
    DESCRIBED(TopRunHeader);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;
    void UpdateTime();
    void ShowCountry(const std::string& country);

    Ref<TextLabel> _countryName;
    Ref<SceneObject> _weekBanner;
    Ref<TextLabel> _weekText;
    Ref<TextLabel> _timeLeftText;
    Color _dayColor = Color::White();
    Ref<ImageLoader> _flag;
    Shared<TopRunGroup> _group;
    TimeSpan _previous = TimeSpan::MinValue();
};

}  // namespace Brantel::Vovezur
