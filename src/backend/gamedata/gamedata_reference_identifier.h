#pragma once

#include <string>
#include <string_view>

namespace Brantel::Vovezur {

/// Names a published game-data set: by its hash, or as "branch/version".
class GamedataReferenceIdentifier {
public:
    static constexpr std::string_view DefaultBranch = "master";
    /// What `IsValidSHA1` tests, as a pattern.
    static constexpr std::string_view SHA1Pattern = "^[a-fA-F0-9]{40}$";

    GamedataReferenceIdentifier(std::string_view reference, std::string_view version);

    static GamedataReferenceIdentifier Default(std::string_view version);
    static GamedataReferenceIdentifier Empty() { return {}; }

    /// Forty hexadecimal digits, in either case.
    static bool IsValidSHA1(std::string_view text);
    static bool IsValid(std::string_view text) { return IsValidSHA1(text); }

    std::string ToString() const;
    bool operator==(const GamedataReferenceIdentifier& other) const {
        return Branch == other.Branch && Version == other.Version;
    }

    std::string Branch;
    std::string Version;
    std::string Reference;
    std::string Experiment;

private:
    GamedataReferenceIdentifier() = default;
};

}  // namespace Brantel::Vovezur
