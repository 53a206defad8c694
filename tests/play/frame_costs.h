#pragma once

#include <cstdint>
#include <string>

namespace Brantel::Testing {

/// What one frame of the driver cost besides its wall time, for tracing a slow one: the main thread's time on the
/// processor against the whole process's, the page faults and switches of the main thread, the heap trims, the
/// pictures inflated and uploaded, and where the frame's update ended and its layout began.
struct FrameCosts {
    double threadCpuMs = 0;
    double processCpuMs = 0;
    std::int64_t threadMinorFaults = 0;
    std::int64_t threadMajorFaults = 0;
    std::int64_t processMinorFaults = 0;
    /// The main thread gave the processor up (waited), or had it taken away.
    std::int64_t voluntarySwitches = 0;
    std::int64_t involuntarySwitches = 0;
    /// How long threads were ready to run but waited for a processor, by the system's own count: the main thread, the
    /// rasteriser's threads, and all the others of the process.
    double mainQueuedMs = 0;
    double rasteriserQueuedMs = 0;
    double othersQueuedMs = 0;
    /// The time that the rasteriser's threads and the other threads spent on a processor.
    double rasteriserCpuMs = 0;
    double othersCpuMs = 0;
    int trims = 0;
    double trimMs = 0;
    int uploads = 0;
    double uploadMegabytes = 0;
    double uploadMs = 0;
    /// Files flushed to the disk by the main thread, and how long it waited for them.
    int flushes = 0;
    double flushMs = 0;
    /// Inflations begun (each picture decoded is one), on the main thread and on any other.
    int inflationsOnMain = 0;
    int inflationsElsewhere = 0;
    /// Of the frame loop's run, from its start: the update and everything before the layout, the layout, and the loop's
    /// own draw phase.
    double updateMs = 0;
    double layoutMs = 0;
    double drawPhaseMs = 0;

    /// Where the main thread stood each 10 ms once the frame had run for 25 ms: its state and the kernel's place
    /// where it slept, its stack by module and offset, and the other threads then ready to run.
    std::string samples;

    std::string Describe() const;
};

/// Counts from `Start` to `Stop`, around one frame of the loop. Main thread only.
class FrameCostMeter {
public:
    void Start();
    FrameCosts Stop() const;

private:
    /// Everything counted so far, in the process's life.
    static FrameCosts Totals();

    FrameCosts _start;
};

}  // namespace Brantel::Testing
