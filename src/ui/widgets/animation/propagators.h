#pragma once

#include <vector>

#include "platform/canvas/ui_component.h"

namespace Brantel {
class CanvasGroup;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SlicePanel;

/// An animation writes one value on a propagator, which copies it to its members late in each frame that changed it.
class RootPropagator : public UiComponent {
public:
    virtual bool HasPropertiesChanged() const = 0;
    virtual void Sync() = 0;
};

template <class T>
class BasePropagator : public RootPropagator {
protected:
    void OnStart() override {
        if (!_members.empty()) Sync();
    }

    std::vector<Ref<T>> _members;

private:
    void OnLateUpdate() override {
        if (!_members.empty() && HasPropertiesChanged()) Sync();
    }
};

/// Fades several groups as one. An alpha within 0.01 of 0 or 1 snaps to it.
class AlphaPropagator final : public BasePropagator<CanvasGroup> {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    bool HasPropertiesChanged() const override { return _alpha != _lastFrameAlpha; }
    void Sync() override;

private:
    DESCRIBED(AlphaPropagator);

    float _alpha = 1;
    float _lastFrameAlpha = 0;
};

/// Gives its members its own local scale and world rotation.
class ScaleRotationPropagator final : public BasePropagator<RectTransform> {
public:
    bool HasPropertiesChanged() const override;
    void Sync() override;

private:
    DESCRIBED(ScaleRotationPropagator);

    Vector3 _lastFrameLocalScale{0};
    Quaternion _lastFrameRotation = Math::kNoRotation;
};

/// Places a direct child of a canvas by fractions of the canvas's size: x = 1 is one whole width to the right.
class NormalizedPositionController final : public UiComponent {
public:
    float XPositionNormalized = 0;
    float YPositionNormalized = 0;

protected:
    /// After the propagators, so that their values show in the same frame.
    int ExecutionOrder() const override { return 1; }
    void OnCreated() override;

private:
    void OnLateUpdate() override;

    Ref<RectTransform> _canvasRect;
    Vector2 _lastFramePosition{0};
};

class NormalizedPositionPropagator final : public BasePropagator<NormalizedPositionController> {
public:
    bool HasPropertiesChanged() const override;
    void Sync() override;

    float XPositionNormalized = 0;
    float YPositionNormalized = 0;

private:
    DESCRIBED(NormalizedPositionPropagator);

    Vector2 _lastFramePosition{0};
};

/// Records which propagators serve which panels of a slice. It does nothing itself.
class AnimationPropagator final : public UiComponent {
private:
    DESCRIBED(AnimationPropagator);

    std::vector<Ref<SlicePanel>> _associatedPanels;
    std::vector<Ref<RootPropagator>> _propagators;
};

}  // namespace Brantel::Vovezur
