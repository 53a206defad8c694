#pragma once

#include <string>

#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// The report of the device, the game and the player that support asks for, as indented text. One build at a time.
class CustomerSupportUserInfo {
public:
    /// Without the profile's data.
    static Task<std::string> BuildSimple();
    /// With the profile's data, as Base64.
    static Task<std::string> BuildFull();
    /// The backend user id alone.
    static Task<std::string> BuildMinimalDebug();
    /// The device's own view of its internet access, by name: a desktop reaches it over its local network or not at
    /// all.
    static std::string_view InternetReachability();

private:
    static void Append(std::string_view text);
    static void Breakline();
    static void AddIndent() { ++_indent; }
    static void RemoveIndent() { --_indent; }
    static void WriteSimple();

    static inline std::string _builder;
    static inline int _indent = 0;
};

}  // namespace Brantel::Vovezur
