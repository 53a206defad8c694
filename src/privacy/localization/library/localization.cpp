/*
 * Answers text lookups from one constant system whose provider gives the same string for any key
 * and reports left-to-right text. Listeners are held apart from that system, as plain pointers in
 * a list private to this code, and registering one triggers no call to it.
 */
#include "privacy/localization/library/localization.h"

#include <vector>

namespace Brantel::Localization {
namespace {

class NullTranslationProvider final : public ITranslationProvider {
public:
    bool IsRightToLeftText() const override { return false; }
    std::string GetString(std::string_view /*key*/) const override { return "null"; }
};

class NullLocalizationSystem final : public ILocalizationSystem {
public:
    const ITranslationProvider& TranslationProvider() const override { return _provider; }

private:
    NullTranslationProvider _provider;
};

const NullLocalizationSystem kSystem;
std::vector<ILocalizationListener*> listeners;

}  // namespace

std::string Localization::GetString(std::string_view key) {
    return kSystem.TranslationProvider().GetString(key);
}

DefaultLocalizationListener& Localization::DefaultListener() {
    static DefaultLocalizationListener listener;
    return listener;
}

bool Localization::IsRightToLeftText() {
    return kSystem.TranslationProvider().IsRightToLeftText();
}

void Localization::RegisterListener(ILocalizationListener& listener) {
    // The list does not own the listener, which must be unregistered before it is destroyed.
    listeners.push_back(&listener);
}

void Localization::UnregisterListener(ILocalizationListener& listener) {
    // Erasing by value removes a listener registered twice in one call, and does nothing for one
    // that is not in the list.
    std::erase(listeners, &listener);
}

}  // namespace Brantel::Localization
