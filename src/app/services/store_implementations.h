#pragma once

#include <string>

namespace Brantel::Vovezur {

/// What differs from one app store to the next. None of them updates the game from within.
class AbstractStoreImplementation {
public:
    virtual ~AbstractStoreImplementation() = default;
    virtual void OpenStore() const = 0;
    virtual void OpenForReview() const = 0;
    virtual bool HasAvailableUpdate() const { return false; }
    virtual void StartUpdate() const {}

    /// The manifest's metadata value, if there is one and it is an address that may be opened.
    static std::string GetURL(const std::string& metadataKey, const std::string& fallback);

protected:
    static void OpenURL(const std::string& metadataKey, const std::string& fallback);
};

class GoogleStoreImplementation final : public AbstractStoreImplementation {
public:
    void OpenStore() const override;
    void OpenForReview() const override;
};

class AmazonStoreImplementation final : public AbstractStoreImplementation {
public:
    void OpenStore() const override;
    void OpenForReview() const override;
};

class IOSStoreImplementation final : public AbstractStoreImplementation {
public:
    void OpenStore() const override;
    void OpenForReview() const override {}
};

/// For a build that no store carries.
class EditorStoreImplementation final : public AbstractStoreImplementation {
public:
    void OpenStore() const override {}
    void OpenForReview() const override {}
};

}  // namespace Brantel::Vovezur
