#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "platform/base/listener.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/navigation/view_config_id.h"

namespace Brantel::Vovezur {

class UIAnimation;

/// What one notice says. Its class is the notice's kind.
struct DropdownData {
    virtual ~DropdownData() = default;

    std::type_index DropdownType() const { return typeid(*this); }
};

/// Fills the widget of one kind of notice. Derive from `DropdownDataVisuals`.
class DropdownVisuals : public Component {
public:
    virtual void Initialize(const DropdownData& data) = 0;
    virtual std::type_index DropdownType() const = 0;
    /// The views over which this kind is not shown.
    virtual std::vector<ViewConfigId> ExclusionsIds() const { return {}; }
    virtual bool UsesSpecialSound() const { return false; }
};

template <class T>
class DropdownDataVisuals : public DropdownVisuals {
public:
    void Initialize(const DropdownData& data) final { OnInitialize(dynamic_cast<const T&>(data)); }
    std::type_index DropdownType() const final { return typeid(T); }

protected:
    virtual void OnInitialize(const T& data) = 0;
};

/// The widget of one kind of notice, as in `kit/dropdown`: it plays its clip once and hides itself.
class BaseDropdown : public Component {
public:
    static constexpr auto DropDownAnim = "DropDown_Anim_01";

    void Configure(Listener<> onHide) { _onHideFunction = std::move(onHide); }
    void InitializeWith(const DropdownData& data) { _visuals->Initialize(data); }
    bool UsesSpecialSound() const { return _visuals->UsesSpecialSound(); }
    std::type_index DropDownType() const { return _visuals->DropdownType(); }
    std::vector<ViewConfigId> Exclusions() const { return _visuals->ExclusionsIds(); }
    /// Null for visuals of another class.
    template <class T>
    Ref<T> TryGetVisuals() const {
        return _visuals.As<T>();
    }

    /// Whether the current view allows this kind.
    bool ShouldShow() const;
    virtual void Show();
    /// Rests just below the title, back button and tabs of the view under it (what it marks with `NoticeClearance`),
    /// which may have changed or moved since the notice dropped. Where the template places it, at the top of the
    /// screen, a notice would hide for its three seconds the title that says where the player is and the back button
    /// and tabs that they reach for; and the view under it may still be opening, or be left for another, while it
    /// shows, so the panel calls this again each frame.
    void FollowView();

protected:
    /// After the other components of its object, which would not be created once it is switched off.
    int ExecutionOrder() const override { return 2; }
    void OnCreated() override;

private:
    DESCRIBED(BaseDropdown);

    void OnDropdownHidden();

    /// Between a notice and a part of the view that it keeps clear of.
    static constexpr float kClearanceGapUnits = 16.0f;

    Ref<UIAnimation> _animation;
    Ref<DropdownVisuals> _visuals;
    Listener<> _onHideFunction;
    bool _active = false;
    /// Where the template places the widget, over a view that marks nothing.
    Vector2 _restPosition{0.0f};
};

}  // namespace Brantel::Vovezur
