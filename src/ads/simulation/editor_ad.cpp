/*
 * Plays a pretend ad as a coroutine that spans frames: Show waits, builds a canvas with two
 * labels, counts down, rolls for failure and then idles until a close. CloseAd may run from inside
 * that coroutine or from outside it, and the two meet through `_shouldClose` and `_canvas`. The
 * flag tells Show to stop at its next check, and a null canvas tells CloseAd that there is nothing
 * left to remove or report. The banner reuses the whole flow with a zero duration and its own
 * panel placement.
 */
#include "ads/simulation/editor_ad.h"

#include <cctype>

#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/scene/frame_time.h"

namespace Brantel::Ads {
namespace {

constexpr float kMinimumFontSize = 10;

constexpr float kMaximumFontSize = 90;

// The timer label's anchors run from this height to 1, which gives it the top fifth of the panel.
constexpr float kTimerBottom = 0.8f;

Ref<TextLabel> AddLabel(SceneObject& parent, const char* name, std::string text, Vector2 anchorMin, Vector2 anchorMax) {
    const Ref<SceneObject> object = SceneObject::Create(name, &parent);
    const Ref<TextLabel> label = object->AddComponent<TextLabel>();
    RectTransform& rect = label->GetRectTransform();
    rect.SetAnchors(anchorMin, anchorMax);
    // A zero size delta makes the label exactly as large as its anchor area, so the anchors alone
    // decide its place and size.
    rect.SetSizeDelta(Vector2(0));
    label->SetAutoSize(true);
    label->SetAutoSizeRange(kMinimumFontSize, kMaximumFontSize);
    label->SetAlign(Alignment::Center);
    label->SetText(text);
    return label;
}

std::string Upper(std::string text) {
    // The cast to unsigned char is required: toupper is undefined for a negative char, which a
    // non-ASCII byte can be.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

EditorAd::EditorAd(float duration, float failureRate, float adOpenDelay, float adCloseDelay,
                   WatchFailureType failureType, Color backgroundColor, std::string name, int canvasSortOrder)
    : _adOpenDelay(adOpenDelay),
      _adCloseDelay(adCloseDelay),
      _backgroundColor(backgroundColor),
      _duration(duration),
      _failureRate(failureRate),
      _failureType(failureType),
      _canvasSortOrder(canvasSortOrder),
      _name(std::move(name)) {}

// Removes a panel that is still up without raising OnClosed; only CloseAd reports a close.
EditorAd::~EditorAd() {
    if (_canvas) _canvas->Destroy();
}

bool EditorAd::CloseButtonHit() {
    return Input::WasKeyPressed(Key::LeftControl);
}

// The draw must be strictly below the rate: with 0.25 a draw of 0.1 fails and a draw of 0.25 does
// not. A rate of 0 or less returns false without taking a random number.
bool EditorAd::RollFailure() const {
    return _failureRate > 0 && _failureRate > GlobalRandom().Value();
}

Task<> EditorAd::Show() {
    // Clears the flag left by an earlier close, so the same ad can be shown again. It has to
    // happen before the open delay, because a CloseAd during that delay sets the flag for the
    // check below.
    _shouldClose = false;
    if (_adOpenDelay > 0) co_await Delay(TimeSpan::FromSeconds(_adOpenDelay));
    if (_shouldClose) {
        // Closed before it opened: nothing shows and nothing is reported.
        _shouldClose = false;
        co_return;
    }
    BuildPanel();
    OnShow.Invoke();
    float elapsed = 0;
    // With a duration of 0, as a banner has, the loop is skipped and the failure roll follows
    // OnShow directly.
    while (elapsed < _duration) {
        if (CloseButtonHit()) {
            _shouldClose = true;
            co_await CloseAd();
            co_return;
        }
        co_await Yield();
        // The label is null once CloseAd has run during the yield, hence the test. The text uses
        // the time before this frame is added, so a 5 second ad starts its countdown at 5.
        if (_timerLabel) _timerLabel->SetText(Format("{0} will finish in {1}", _name, _duration - elapsed));
        elapsed += FrameTime::UnscaledDelta();
    }
    // A CloseAd from outside does not break the countdown, so it is noticed here, before a success
    // could be reported. The second CloseAd finds no canvas and returns, which keeps OnClosed from
    // being raised twice.
    if (_shouldClose) {
        co_await CloseAd();
        co_return;
    }
    if (RollFailure()) {
        ShowAdFailure();
        if (_failureType == WatchFailureType::ForceClose) {
            co_await CloseAd();
            co_return;
        }
    } else {
        ShowAdSuccess();
        OnSuccess.Invoke();
    }
    // A finished ad, or a failed one with ManualClose, stays up here until the key is pressed or
    // CloseAd sets the flag from outside.
    while (!_shouldClose) {
        if (CloseButtonHit()) {
            co_await CloseAd();
            co_return;
        }
        co_await Yield();
    }
}

Task<> EditorAd::CloseAd() {
    _shouldClose = true;
    if (!_canvas) co_return;
    _canvas->Destroy();
    // Cleared before the delay, so that a second call during the wait returns early and IsShowing
    // is already false when OnClosed is raised.
    _canvas = nullptr;
    _timerLabel = nullptr;
    if (_adCloseDelay > 0) co_await Delay(TimeSpan::FromSeconds(_adCloseDelay));
    OnClosed.Invoke();
}

void EditorAd::BuildPanel() {
    _canvas = SceneObject::Create(kCanvasName);
    _canvas->AddComponent<Canvas>()->SetSortingOrder(_canvasSortOrder);
    const Ref<SceneObject> panel = SceneObject::Create(kPanelName, _canvas);
    const Ref<Image> image = panel->AddComponent<Image>();
    image->SetColor(_backgroundColor);
    // A virtual call, through which a banner shrinks the panel to a strip; the labels are anchored
    // to the panel and follow its size.
    PlacePanel(image->GetRectTransform());
    AddLabel(*panel, kCenterLabelName, Format("SHOWING {0}\n\nTap LeftCtrl\n to close", Upper(_name)), Vector2(0),
             Vector2(1));
    _timerLabel = AddLabel(*panel, kTimerLabelName, "", Vector2(0, kTimerBottom), Vector2(1));
}

void EditorAd::PlacePanel(RectTransform& rect) {
    rect.SetAnchors(Vector2(0), Vector2(1));
    rect.SetSizeDelta(Vector2(0));
    rect.SetAnchoredPosition(Vector2(0));
}

void EditorAd::ShowAdSuccess() {
    if (!_timerLabel) return;
    _timerLabel->SetText(Format("{0} is finished", _name));
    _timerLabel->SetColor(Color::Green());
}

// A banner overrides only the success text, so it does write this one, but its ForceClose takes
// the panel away straight afterwards.
void EditorAd::ShowAdFailure() {
    if (!_timerLabel) return;
    _timerLabel->SetText(Format("{0} has failed", _name));
    _timerLabel->SetColor(Color::Red());
}

// The two zeros are the duration and the close delay: the roll comes as soon as the banner shows,
// and OnClosed follows a close without a wait.
EditorBannerAd::EditorBannerAd(float failureRate, float adOpenDelay, Color backgroundColor, std::string name,
                               int canvasSortOrder, BannerSize size, BannerPosition position)
    : EditorAd(0, failureRate, adOpenDelay, 0, WatchFailureType::ForceClose, backgroundColor, std::move(name),
               canvasSortOrder),
      _bannerSize(std::move(size)),
      _bannerPosition(position) {}

void EditorBannerAd::PlacePanel(RectTransform& rect) {
    // The strip spans the full width and its height follows from the aspect ratio: a width of 1280
    // and a ratio of 6.4 give 200. The offset of half the height, here 100, moves a centre-pivoted
    // strip inward until its outer edge meets the screen edge.
    const float height = static_cast<float>(Screen::Width()) / _bannerSize.AspectRatio();
    switch (_bannerPosition) {
        case BannerPosition::Top:
            rect.SetAnchors(Vector2(0, 1), Vector2(1, 1));
            rect.SetSizeDelta(Vector2(0, height));
            rect.SetAnchoredPosition(Vector2(0, -height / 2));
            return;
        case BannerPosition::Bottom:
            rect.SetAnchors(Vector2(0, 0), Vector2(1, 0));
            rect.SetSizeDelta(Vector2(0, height));
            rect.SetAnchoredPosition(Vector2(0, height / 2));
            return;
    }
    // Reached only for a value outside the two cases. BuildPanel runs before OnShow, so no showing
    // is reported then.
    throw InvalidOperationException(Format("Invalid banner position '{0}'", static_cast<int>(_bannerPosition)));
}

DESCRIBE_ENUM(WatchFailureType, ForceClose, ManualClose);

DESCRIBE_ENUM(AdAvailability, Always, Never, Sometimes);

}  // namespace Brantel::Ads
