/*
 * Loads the packaged ads assets on demand and keeps the active configuration and the adapter list
 * in one static slot apiece, which the accessors fill and the reset methods empty. The adapter
 * conversions from text, from an index and back to an index go through the shared list, so they
 * may trigger its load, and they have a defined result when it cannot be loaded.
 */
#include "ads/configuration/ad_configuration.h"

#include "ads/ad_system_constants.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"

namespace Brantel::Ads {
namespace {

Shared<AdConfiguration>& ActiveSlot() {
    static Shared<AdConfiguration> active;
    return active;
}

Shared<AdAdapterList>& AdapterListSlot() {
    static Shared<AdAdapterList> list;
    return list;
}

}  // namespace

Shared<AdConfiguration> AdConfiguration::ActiveConfiguration() {
    if (!ActiveSlot()) ActiveSlot() = LoadConfigurationFromResources();
    return ActiveSlot();
}

Shared<AdConfiguration> AdConfiguration::LoadConfigurationFromResources() {
    try {
        return Assets::Load<AdConfiguration>(AdSystemConstants::AdConfigurationResourcesPath);
    } catch (const std::exception&) {
        // The manager reports the missing configuration in its own words.
        return nullptr;
    }
}

void AdConfiguration::ResetActiveConfiguration() {
    ActiveSlot().Reset();
}

const AdAdapter& AdAdapter::Empty() {
    static const AdAdapter empty;
    return empty;
}

AdAdapter AdAdapter::FromString(std::string_view identifier) {
    const Shared<AdAdapterList> list = AdAdapterList::Instance();
    return list ? list->AdapterWithId(identifier) : Empty();
}

AdAdapter AdAdapter::FromIndex(int index) {
    const Shared<AdAdapterList> list = AdAdapterList::Instance();
    // A missing list counts as zero adapters, so every index then throws and the list is
    // dereferenced only when it exists. With three adapters, 0 to 2 pass and 3 throws.
    const int count = list ? static_cast<int>(list->Adapters().size()) : 0;
    if (index < 0 || index >= count)
        throw InvalidCastException(Format("Invalid cast from index {0} to AdAdapter", index));
    return list->Adapters()[static_cast<std::size_t>(index)];
}

int AdAdapter::ToIndex() const {
    const Shared<AdAdapterList> list = AdAdapterList::Instance();
    if (!list) return 0;
    const std::vector<AdAdapter>& adapters = list->Adapters();
    for (std::size_t index = 0; index < adapters.size(); ++index) {
        if (adapters[index] == *this) return static_cast<int>(index);
    }
    // One past the last index: an unknown adapter in a list of three gives 3, which FromIndex
    // rejects.
    return static_cast<int>(adapters.size());
}

Shared<AdAdapterList> AdAdapterList::Instance() {
    if (!AdapterListSlot()) {
        try {
            // The slot is assigned only after the load succeeds, so a throw leaves it null and the
            // next call loads again.
            AdapterListSlot() = Assets::Load<AdAdapterList>(AdSystemConstants::AdAdapterListResourcesPath);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    return AdapterListSlot();
}

void AdAdapterList::ResetInstance() {
    AdapterListSlot().Reset();
}

AdAdapter AdAdapterList::AdapterWithId(std::string_view id) const {
    for (const AdAdapter& adapter : _adapters) {
        // With duplicate ids the first entry wins.
        if (adapter.Id() == id) return adapter;
    }
    return AdAdapter::Empty();
}

DESCRIBE(AdConfiguration) {
    FIELD(_clientCappingConditionalList);
    FIELD(_maxAdRequestRetries);
}

DESCRIBE(AdAdapter) {
    FIELD(_identifier);
}

DESCRIBE(AdAdapterList) {
    FIELD(_adapters);
}

}  // namespace Brantel::Ads
