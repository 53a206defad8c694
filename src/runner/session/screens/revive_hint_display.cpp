/*
 * Fills the revive screen's hint from a milestone provider and, for milestones, adds pictures, an
 * icon and a colour. Data enters through SetData, which keeps the provider and runs the virtual
 * UpdateVisuals. The labels receive callbacks instead of finished strings, so the text getters run
 * later and read whatever provider is held at that moment. A provider without data is treated as a
 * milestone already reached: the milestone display then gives the reached texts and leaves the
 * pictures as they were.
 */
#include "runner/session/screens/revive_hint_display.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/screens/schemas/milestone_color_receiver.h"
#include "meta/progress/leaderboards/leaderboards_manager.h"
#include "meta/progress/leaderboards/screens/score_widget.h"
#include "meta/progress/meta_players.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/milestones/milestone_provider.h"

namespace Brantel::Vovezur {

DESCRIBE(BaseReviveHintDisplay) {
    FIELD(_visualsRoot);
    FIELD(_headerText);
    FIELD(_descriptionText);
}

DESCRIBE(MilestoneReviveHintDisplay) {
    FIELD(_profileImages);
    FIELD(_iconLoader, OptionalReference());
    FIELD(_rivalRoot, OptionalReference());
    FIELD(_colorReceiver, OptionalReference());
}

void BaseReviveHintDisplay::SetData(Shared<MilestoneProvider> provider) {
    _provider = std::move(provider);
    UpdateVisuals();
}

void BaseReviveHintDisplay::SetActive(bool active) {
    _visualsRoot->SetActive(active);
}

bool BaseReviveHintDisplay::HasMilestoneData() const {
    // Both a missing provider and a provider with null data give false, so Data() may be
    // dereferenced only after this returns true.
    return _provider && _provider->Data();
}

void BaseReviveHintDisplay::UpdateVisuals() {
    if (!_provider) {
        // Nothing below shows the root again, so a caller that supplies a provider after the
        // visuals were hidden has to call SetActive(true) as well.
        _visualsRoot->SetActive(false);
        return;
    }
    _headerText->SetText([this] { return GetHeaderText(); });
    _descriptionText->SetText([this] { return GetDescriptionText(); });
}

std::string BaseReviveHintDisplay::GetHeaderText() const {
    // SetData with null leaves the earlier callbacks on the labels, so an evaluation can still
    // arrive with no provider; it gets an empty text.
    return _provider ? _provider->GetLocalizedReviveHintHeadline() : std::string();
}

std::string BaseReviveHintDisplay::GetDescriptionText() const {
    return _provider ? _provider->GetLocalizedReviveHintDescription() : std::string();
}

void MilestoneReviveHintDisplay::UpdateVisuals() {
    BaseReviveHintDisplay::UpdateVisuals();
    LoadImages();
    LoadSchema();
}

void MilestoneReviveHintDisplay::LoadImages() {
    if (!HasMilestoneData()) return;
    const Milestone& milestone = *_provider->Data();
    // The player stands on the left whatever the goal; the rival, or the challenge's icon, faces them.
    if (_rivalRoot) _rivalRoot->SetActive(true);
    const Shared<FriendMetaPlayer> me = AppManagers::Leaderboards().GetMe();
    if (!_profileImages.empty() && _profileImages[0] && me) _profileImages[0]->SetData(me, true);
    const Ref<ProfileImageLoaderWidget> rival = _profileImages.size() > 1 ? _profileImages[1] : nullptr;
    // The icon sits on the receiver's badge, which goes with it: left up, an empty coloured badge would stand beside
    // the rival's picture.
    if (_colorReceiver) _colorReceiver->GetObject().SetActive(!milestone.Player);
    // A milestone either belongs to a rival or it does not, and each branch sets both the icon and
    // the rival's picture, because the other one may still be up from the data shown before.
    if (milestone.Player) {
        if (_iconLoader) _iconLoader->GetObject().SetActive(false);
        if (rival) {
            rival->GetObject().SetActive(true);
            rival->SetData(milestone.Player, true);
        }
        return;
    }
    if (rival) rival->GetObject().SetActive(false);
    if (_iconLoader) {
        _iconLoader->GetObject().SetActive(true);
        _iconLoader->Request(_provider->GetImageID(), nullptr);
    }
}

void MilestoneReviveHintDisplay::LoadSchema() {
    if (!_colorReceiver) return;
    _colorReceiver->ApplySchemaOrDefault(HasMilestoneData() ? _provider->GetSchema() : nullptr);
}

std::string MilestoneReviveHintDisplay::GetHeaderText() const {
    if (!HasMilestoneData()) return _provider ? _provider->GetLocalizedMilestoneReachedHeadline() : std::string();
    return _provider->GetLocalizedReviveHintHeadline();
}

std::string MilestoneReviveHintDisplay::GetDescriptionText() const {
    if (!HasMilestoneData()) return _provider ? _provider->GetLocalizedMilestoneReachedDescription() : std::string();
    const std::string description = _provider->GetLocalizedReviveHintDescription();
    const Milestone& milestone = *_provider->Data();
    // Without a rival there is nothing to fill in, so the text goes out exactly as translated.
    // With one, the formatted difference is the first argument and the rival's name the second; a
    // translation has to number its holes in that order.
    if (!milestone.Player) return description;
    try {
        return Format(description, LocalizationExtensions::ToFormattedNumber(_provider->GetDifference()),
                      LocalizationHelper::GetMetaPlayerName(*milestone.Player));
    } catch (const FormatException&) {
        return description;  // A translation with holes that do not fit still reads better than nothing.
    }
}

}  // namespace Brantel::Vovezur
