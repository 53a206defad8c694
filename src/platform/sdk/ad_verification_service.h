#pragma once

#include <functional>
#include <string>

namespace Brantel {

/// Stands in for the ad verification SDK, which watches the quality of the ads shown. It only remembers how it was
/// started. Main thread.
class AdVerificationService {
public:
    enum class LogLevel { Verbose, Warning };
    /// Why a start failed; `EnumName` gives the code's name.
    enum class ErrorCode { InvalidAppKey = 1 };
    struct Configuration {
        std::string userId;
        bool coppa = false;
        bool testMode = false;
        LogLevel logLevel = LogLevel::Warning;
        std::function<void()> onSuccess;
        std::function<void(ErrorCode code, const std::string& message)> onFailure;
    };

    static AdVerificationService& Instance();

    /// Answers through the configuration's callbacks: a failure when the key is empty.
    void Initialize(const std::string& appKey, Configuration configuration);
    bool IsInitialized() const { return _initialized; }
    const std::string& AppKey() const { return _appKey; }
    const Configuration& Config() const { return _configuration; }

private:
    bool _initialized = false;
    std::string _appKey;
    Configuration _configuration;
};

}  // namespace Brantel
