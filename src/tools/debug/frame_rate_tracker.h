#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/variables/variable_provider.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class MainCharacterSystem;
class RouteGenerationSystem;

enum class FPSTrackMode {
    /// Always, in the menus too.
    Default = 0,
    /// During runs, but not while one is paused.
    FromRunStart = 1,
    /// During runs, paused or not.
    StopWhenPaused = 2,
};

struct FPSSample {
    /// Seconds of tracked time.
    float Time = 0;
    float CurrentFPS = 0;
    std::string ChunkName;
    int RunNumber = 0;
};

/// Records how fast the game draws while the player runs, and where: every tenth of a second, the frame rate with the
/// chunk under the character and the player's run number, for the last ten minutes. `GetCsvReport` gives them as CSV,
/// with a separator line between runs. It allocates nothing once started.
class FrameRateTracker final : public Component {
public:
    static constexpr std::string_view CsvSeparator = ",";
    static constexpr std::string_view NewLine = "\n";
    static constexpr std::string_view RunSeparator = "#######################\n#######################\n";

    /// The frames per second of the frame that has just passed; the default reads the frame's own time.
    static void SetFrameRateSource(std::function<float()> source);

    std::string GetCsvReport() const;
    int TotalRuns() const;
    int Capacity() const { return static_cast<int>(_sampleData.size()); }

    void SetTrackMode(FPSTrackMode mode) { _trackMode = mode; }

private:
    DESCRIBED(FrameRateTracker);

    void OnStart() override;
    void OnLateUpdate() override;
    void TakeSample(float fps);

    float _chunkNameRefreshRate = 0.5f;
    float _maxTrackInterval = 600;
    float _sampleRate = 0.1f;
    FPSTrackMode _trackMode = FPSTrackMode::FromRunStart;
    GlobalBool* _runPaused = nullptr;
    std::vector<FPSSample> _sampleData;
    int _sampleIndex = 0;
    int _sampleCount = 0;
    float _sampleTimer = 0;
    float _chunkNameRefreshTimer = 0;
    float _trackTimer = 0;
    std::string _currentChunkName;
    Ref<RouteGenerationSystem> _routeSystem;
    Ref<MainCharacterSystem> _characterSystem;
};

}  // namespace Brantel::Vovezur
