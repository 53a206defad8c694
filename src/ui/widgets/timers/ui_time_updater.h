#pragma once

#include <optional>
#include <string>

#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
}

namespace Brantel::Vovezur {

class RichTextLocalized;

/// A countdown text, refreshed once a second.
class UITimeUpdater : public Component {
public:
    static constexpr auto kPrefixFormat = "{0} {1}";

    /// Raised once for each `Init`, and only while it updates automatically.
    Event<> OnTimeExpired;

    void Init(DateTime endTime);
    /// Shows the time left by the clock now, without waiting for the next second's refresh. Unlike `Init`, it redraws
    /// only when the numbers shown change, so that a screen may call it every frame.
    void Refresh();
    /// Stops the countdown until the next `Init`.
    void ClearLast();
    /// A format with the time as {0}, which takes the place of the prefix.
    void SetTextKey(std::string key) { _textKey = std::move(key); }
    void SetUseLocalTime(bool usesLocalTime) { _usesLocalTime = usesLocalTime; }
    void EnableAutomaticUpdate(bool enabled) { _updateTimer = enabled; }
    void EnableBackground(bool enabled);
    void SetTimeSpan(TimeSpan span);
    /// Looks the prefix and the text key up in the language now loaded; `Init` and `ClearLast` call it.
    void UpdateLocalizedStrings();
    std::string GetLocalizedTime() const;
    DateTime TimeNow() const;
    /// Where the countdown runs to.
    DateTime EndTime() const { return _endTime; }

private:
    DESCRIBED(UITimeUpdater);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;
    void OnLocalizationLoaded();

    Ref<Image> _backgroundImage;
    Ref<RichTextLocalized> _timerText;
    std::string _prefixKey;
    bool _usesLocalTime = false;

    std::string _textKey;
    /// The time as last written, and the texts of the two keys in the language loaded.
    std::string _timeText;
    std::string _localizedTextKey;
    std::string _localizedPrefix;
    DateTime _endTime;
    /// What the text shows, if anything.
    std::optional<TimeSpan> _lastTimeSpan;
    float _delta = 0;
    bool _active = false;
    bool _updateTimer = true;
};

}  // namespace Brantel::Vovezur
