#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/base/type.h"

namespace Brantel {

class ISettingsReader;
class ISettingsReadWriter;

/// What every mark of a settings class has: its id, read from "<id>.json". An empty id stands for the class's name.
class SettingsBaseAttribute : public Attribute {
public:
    explicit SettingsBaseAttribute(std::string id) : ID(std::move(id)) {}

    std::string ID;
};

/// Marks a described class as settings.
class SettingsAttribute : public SettingsBaseAttribute {
public:
    explicit SettingsAttribute(std::string id = {}) : SettingsBaseAttribute(std::move(id)) {}
};

/// How tools present a settings class.
class SettingsPresentationAttribute final : public Attribute {
public:
    SettingsPresentationAttribute(std::string title, std::string description)
        : Title(std::move(title)), Description(std::move(description)) {}

    std::string Title;
    std::string Description;
};

/// What a settings field becomes when a file leaves it out, in the field's text form: "true", "2.5", an enum name.
class SettingsDefaultAttribute final : public Attribute {
public:
    explicit SettingsDefaultAttribute(std::string text) : Text(std::move(text)) {}

    std::string Text;
};

/// A settings class with a merge rule of its own. What the file of `other` left out is zero or empty there.
template <class T>
class ISettingsMergable {
public:
    virtual ~ISettingsMergable() = default;
    virtual void MergeSettings(const T& other) = 0;
};

/// Builds settings objects from the class's defaults and the readers' copies, and caches them. Any thread.
///
/// Unless the class has its own rule, each copy replaces every number, flag and enum, those that its file leaves out
/// by zero, so write whole files; texts, lists, maps and nested objects are replaced only where the file has them.
class SettingsManager {
public:
    /// The first reader wins.
    explicit SettingsManager(std::vector<std::shared_ptr<ISettingsReader>> readers);
    /// The writer is kept for tools; nothing writes settings while the game runs.
    SettingsManager(std::shared_ptr<ISettingsReadWriter> writer, std::vector<std::shared_ptr<ISettingsReader>> readers);

    /// Every caller gets the same object; `fresh` reads the files again and caches a new one.
    template <class T>
    Shared<T> Fetch(bool fresh = false) {
        Merger merger = nullptr;
        if constexpr (std::is_base_of_v<ISettingsMergable<T>, T>) {
            merger = [](void* to, const void* from) {
                static_cast<T*>(to)->MergeSettings(*static_cast<const T*>(from));
            };
        }
        return Fetch(TypeOf<T>(), merger, fresh).template As<T>();
    }

private:
    using Merger = void (*)(void* to, const void* from);

    TypedValue Fetch(const TypeInfo& type, Merger merger, bool fresh);

    std::recursive_mutex _mutex;
    std::unordered_map<const TypeInfo*, TypedValue> _cache;
    std::vector<std::shared_ptr<ISettingsReader>> _readers;
    std::shared_ptr<ISettingsReadWriter> _writer;
};

/// The program's settings: `settings/` in the persistent folder, over `settings/` among the packaged files.
namespace Settings {

SettingsManager& Manager();
std::vector<std::shared_ptr<ISettingsReader>> GetReadersForEnvironment();
/// The player's own settings folder, where tools may write.
std::shared_ptr<ISettingsReadWriter> GetWriterForEnvironment();
/// Forgets the manager and its cache, after the folders have changed. Not while another thread fetches.
void Reset();

template <class T>
Shared<T> Fetch(bool fresh = false) {
    return Manager().Fetch<T>(fresh);
}

}  // namespace Settings
}  // namespace Brantel
