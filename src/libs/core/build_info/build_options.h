#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace Brantel::Build {

/// An option that is stored as {"id": "..."} and so keeps ids that this build does not know. `T` lists its members'
/// ids in `All` and names the one that stands in for anything else in `Fallback`.
template <class T>
struct TypeSafeEnum {
    std::string id{T::Fallback};

    /// Ignores case.
    static T FromString(std::string_view text) {
        const auto matches = [text](std::string_view member) { return Strings::EqualsIgnoreCase(member, text); };
        return FromIndex(static_cast<int>(std::ranges::find_if(T::All, matches) - T::All.begin()));
    }

    static T FromIndex(int index) {
        T option;
        if (index >= 0 && index < std::ssize(T::All)) option.id = T::All[index];
        return option;
    }

    /// -1 if the id is no member's.
    int ToIndex() const {
        const auto member = std::ranges::find(T::All, id);
        return member == T::All.end() ? -1 : static_cast<int>(member - T::All.begin());
    }

    bool operator==(const TypeSafeEnum&) const = default;
};

struct AndroidMinificationType : TypeSafeEnum<AndroidMinificationType> {
    static constexpr std::string_view None = "none";
    static constexpr std::string_view ProGuard = "proguard";
    static constexpr std::string_view Gradle = "gradle";
    static constexpr std::array All{None, ProGuard, Gradle};
    static constexpr std::string_view Fallback = None;
};

struct CompressionType : TypeSafeEnum<CompressionType> {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view LZ4 = "LZ4";
    static constexpr std::string_view LZ4HC = "LZ4HC";
    static constexpr std::array All{Default, LZ4, LZ4HC};
    static constexpr std::string_view Fallback = Default;
};

struct ScriptingImplementationType : TypeSafeEnum<ScriptingImplementationType> {
    static constexpr std::string_view ManagedJit = "ManagedJit";
    static constexpr std::string_view NativeAot = "NativeAot";
    static constexpr std::string_view WindowsRuntime = "WindowsRuntime";
    static constexpr std::string_view Default = NativeAot;
    static constexpr std::array All{ManagedJit, NativeAot, WindowsRuntime};
    static constexpr std::string_view Fallback = Default;
};

struct AndroidSigning : TypeSafeEnum<AndroidSigning> {
    static constexpr std::string_view Development = "development";
    static constexpr std::string_view Upload = "upload";
    static constexpr std::array All{Development, Upload};
    static constexpr std::string_view Fallback = Development;
};

/// The account and profile that a build is signed with.
struct IOSSigning {
    static constexpr std::string_view SigningIdEnterprise = "enterprise";
    static constexpr std::string_view SigningIdAdHoc = "adhoc";
    static constexpr std::string_view SigningIdStore = "store";
    static constexpr std::string_view ProfileEnterprise = "enterprise";
    static constexpr std::string_view ProfileAdHoc = "adhoc";
    static constexpr std::string_view ProfileStore = "store";
    static constexpr std::string_view ExportMethodEnterprise = "enterprise";
    static constexpr std::string_view ExportMethodAdHoc = "ad-hoc";
    static constexpr std::string_view ExportMethodAppStore = "app-store";
    /// The id of a record that names no signing.
    static constexpr std::string_view InvalidSigningID = "_INVALID_";
    /// The enterprise account and its team.
    static constexpr std::string_view AppleAccountBRANTEL2 = "enterprise@brantel.example";
    static constexpr std::string_view TeamIdBRANTEL2 = "BRANTEL002";
    /// The store account and its team.
    static constexpr std::string_view AppleAccountBRANTEL = "store@brantel.example";
    static constexpr std::string_view TeamIdBRANTEL = "BRANTEL001";

    static IOSSigning EnterpriseSigning();
    static IOSSigning AdHocSigning();
    static IOSSigning StoreSigning();

    std::string id;
    std::string profile;
    std::string teamId;
    std::string account;
    std::string exportMethod;

    bool operator==(const IOSSigning&) const = default;
};

}  // namespace Brantel::Build
