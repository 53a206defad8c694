// The driver's own definitions of a few library calls come before the libraries' in the program, so each one counts and
// times its call, then hands it on to the library's own. They count only once a meter has started.

#include "tests/play/frame_costs.h"

#include <dlfcn.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <GLES3/gl3.h>

#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>

#include <fmt/core.h>

#include "platform/base/scheduler.h"
#include "platform/scene/frame_loop.h"

namespace Brantel::Testing {
namespace {

using Clocked = std::chrono::steady_clock;

std::atomic<bool> counting{false};
std::atomic<int> trims{0};
std::atomic<std::int64_t> trimNanoseconds{0};
std::atomic<int> uploads{0};
std::atomic<std::int64_t> uploadBytes{0};
std::atomic<std::int64_t> uploadNanoseconds{0};
std::atomic<int> inflationsOnMain{0};
std::atomic<int> inflationsElsewhere{0};

/// Where the frame loop's layout began and ended, and its draw phase ended, in the last frame.
Clocked::time_point layoutBegan;
Clocked::time_point layoutEnded;
Clocked::time_point drawPhaseEnded;

const FrameStep kLayoutBegins(FramePhase::Layout, [] { layoutBegan = Clocked::now(); }, INT_MIN);
const FrameStep kLayoutEnds(FramePhase::Layout, [] { layoutEnded = Clocked::now(); }, INT_MAX);
const FrameStep kDrawPhaseEnds(FramePhase::Draw, [] { drawPhaseEnded = Clocked::now(); }, INT_MAX);

template <typename Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// Runs `call`, adding its time to `total` while counting.
template <typename Call>
auto Timed(std::atomic<std::int64_t>& total, Call&& call) {
    if (!counting.load(std::memory_order_relaxed)) return call();
    const Clocked::time_point start = Clocked::now();
    struct Adder {
        std::atomic<std::int64_t>& total;
        Clocked::time_point start;
        ~Adder() { total += std::chrono::duration_cast<std::chrono::nanoseconds>(Clocked::now() - start).count(); }
    } adder{total, start};
    return call();
}

std::int64_t UploadedBytes(GLsizei width, GLsizei height, GLenum format, const void* pixels) {
    if (pixels == nullptr) return 0;
    return static_cast<std::int64_t>(width) * height * (format == GL_RED ? 1 : 4);
}

double Milliseconds(timespec time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Milliseconds(Clocked::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double CpuMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return Milliseconds(time);
}

Clocked::time_point loopStart;

/// The times on a processor and waiting for one, in milliseconds, that the system counts for each thread of the
/// process, summed by kind.
struct QueuedTimes {
    double mainCpu = 0;
    double mainQueued = 0;
    double rasteriserCpu = 0;
    double rasteriserQueued = 0;
    double othersCpu = 0;
    double othersQueued = 0;
};

/// Reads a small file of /proc whole; empty if it is gone, as a thread's may be.
std::string ReadSmallFile(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
        std::array<char, 256> buffer{};
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file);
        text.assign(buffer.data(), read);
        std::fclose(file);
    }
    return text;
}

QueuedTimes ReadQueuedTimes() {
    // A thread's name is read once: the rasteriser names its own.
    static std::map<std::string, bool> isRasteriser;
    static const std::string mainThread = std::to_string(gettid());
    QueuedTimes times;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        const std::string id = entry.path().filename().string();
        const std::string folder = entry.path().string();
        unsigned long long onProcessor = 0;
        unsigned long long waiting = 0;
        if (std::sscanf(ReadSmallFile(folder + "/schedstat").c_str(), "%llu %llu", &onProcessor, &waiting) != 2) {
            continue;
        }
        const double cpu = static_cast<double>(onProcessor) / 1e6;
        const double queued = static_cast<double>(waiting) / 1e6;
        auto kind = isRasteriser.find(id);
        if (kind == isRasteriser.end()) {
            kind = isRasteriser.emplace(id, ReadSmallFile(folder + "/comm").starts_with("llvmpipe")).first;
        }
        if (id == mainThread) {
            times.mainCpu += cpu;
            times.mainQueued += queued;
        } else if (kind->second) {
            times.rasteriserCpu += cpu;
            times.rasteriserQueued += queued;
        } else {
            times.othersCpu += cpu;
            times.othersQueued += queued;
        }
    }
    return times;
}

}  // namespace

FrameCosts FrameCostMeter::Totals() {
    rusage thread{};
    rusage process{};
    getrusage(RUSAGE_THREAD, &thread);
    getrusage(RUSAGE_SELF, &process);
    const QueuedTimes queued = ReadQueuedTimes();
    return {
        .threadCpuMs = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID),
        .processCpuMs = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID),
        .threadMinorFaults = thread.ru_minflt,
        .threadMajorFaults = thread.ru_majflt,
        .processMinorFaults = process.ru_minflt,
        .voluntarySwitches = thread.ru_nvcsw,
        .involuntarySwitches = thread.ru_nivcsw,
        .mainQueuedMs = queued.mainQueued,
        .rasteriserQueuedMs = queued.rasteriserQueued,
        .othersQueuedMs = queued.othersQueued,
        .rasteriserCpuMs = queued.rasteriserCpu,
        .othersCpuMs = queued.othersCpu,
        .trims = trims,
        .trimMs = static_cast<double>(trimNanoseconds) / 1e6,
        .uploads = uploads,
        .uploadMegabytes = static_cast<double>(uploadBytes) / (1 << 20),
        .uploadMs = static_cast<double>(uploadNanoseconds) / 1e6,
        .inflationsOnMain = inflationsOnMain,
        .inflationsElsewhere = inflationsElsewhere,
    };
}

void FrameCostMeter::Start() {
    counting = true;
    _start = Totals();
    loopStart = Clocked::now();
    layoutBegan = layoutEnded = drawPhaseEnded = loopStart;
}

FrameCosts FrameCostMeter::Stop() const {
    const FrameCosts now = Totals();
    return {
        .threadCpuMs = now.threadCpuMs - _start.threadCpuMs,
        .processCpuMs = now.processCpuMs - _start.processCpuMs,
        .threadMinorFaults = now.threadMinorFaults - _start.threadMinorFaults,
        .threadMajorFaults = now.threadMajorFaults - _start.threadMajorFaults,
        .processMinorFaults = now.processMinorFaults - _start.processMinorFaults,
        .voluntarySwitches = now.voluntarySwitches - _start.voluntarySwitches,
        .involuntarySwitches = now.involuntarySwitches - _start.involuntarySwitches,
        .mainQueuedMs = now.mainQueuedMs - _start.mainQueuedMs,
        .rasteriserQueuedMs = now.rasteriserQueuedMs - _start.rasteriserQueuedMs,
        .othersQueuedMs = now.othersQueuedMs - _start.othersQueuedMs,
        .rasteriserCpuMs = now.rasteriserCpuMs - _start.rasteriserCpuMs,
        .othersCpuMs = now.othersCpuMs - _start.othersCpuMs,
        .trims = now.trims - _start.trims,
        .trimMs = now.trimMs - _start.trimMs,
        .uploads = now.uploads - _start.uploads,
        .uploadMegabytes = now.uploadMegabytes - _start.uploadMegabytes,
        .uploadMs = now.uploadMs - _start.uploadMs,
        .inflationsOnMain = now.inflationsOnMain - _start.inflationsOnMain,
        .inflationsElsewhere = now.inflationsElsewhere - _start.inflationsElsewhere,
        .updateMs = Milliseconds(layoutBegan - loopStart),
        .layoutMs = Milliseconds(layoutEnded - layoutBegan),
        .drawPhaseMs = Milliseconds(drawPhaseEnded - layoutEnded),
    };
}

std::string FrameCosts::Describe() const {
    return fmt::format(
        "loop: update {:.1f} layout {:.1f} draw phase {:.1f}; on a processor: main {:.1f} ms, the "
        "rasteriser {:.1f}, others {:.1f} (process {:.1f}); queued for one: main {:.1f} ms, the "
        "rasteriser {:.1f}, others {:.1f}; main's switches {} waiting {} preempted; faults {} minor "
        "{} major (process {} minor); trims {} ({:.1f} ms); uploads {} ({:.2f} MB, {:.1f} ms); "
        "inflations {} on main, {} elsewhere",
        updateMs, layoutMs, drawPhaseMs, threadCpuMs, rasteriserCpuMs, othersCpuMs, processCpuMs, mainQueuedMs,
        rasteriserQueuedMs, othersQueuedMs, voluntarySwitches, involuntarySwitches, threadMinorFaults,
        threadMajorFaults, processMinorFaults, trims, trimMs, uploads, uploadMegabytes, uploadMs, inflationsOnMain,
        inflationsElsewhere);
}

}  // namespace Brantel::Testing

using Brantel::Testing::Next;
using Brantel::Testing::Timed;

extern "C" int malloc_trim(size_t pad) noexcept {
    static auto* const next = Next<int(size_t)>("malloc_trim");
    if (Brantel::Testing::counting) ++Brantel::Testing::trims;
    return Timed(Brantel::Testing::trimNanoseconds, [&] { return next(pad); });
}

extern "C" void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height,
                             GLint border, GLenum format, GLenum type, const void* pixels) {
    static auto* const next =
        Next<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    if (Brantel::Testing::counting) {
        ++Brantel::Testing::uploads;
        Brantel::Testing::uploadBytes += Brantel::Testing::UploadedBytes(width, height, format, pixels);
    }
    Timed(Brantel::Testing::uploadNanoseconds,
          [&] { next(target, level, internalformat, width, height, border, format, type, pixels); });
}

extern "C" void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                                GLenum format, GLenum type, const void* pixels) {
    static auto* const next =
        Next<void(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)>("glTexSubImage2D");
    if (Brantel::Testing::counting) {
        ++Brantel::Testing::uploads;
        Brantel::Testing::uploadBytes += Brantel::Testing::UploadedBytes(width, height, format, pixels);
    }
    Timed(Brantel::Testing::uploadNanoseconds,
          [&] { next(target, level, xoffset, yoffset, width, height, format, type, pixels); });
}

extern "C" int inflateInit2_(z_streamp stream, int windowBits, const char* version, int streamSize) {
    static auto* const next = Next<int(z_streamp, int, const char*, int)>("inflateInit2_");
    if (Brantel::Testing::counting) {
        ++(Brantel::Scheduler::IsMainThread() ? Brantel::Testing::inflationsOnMain
                                              : Brantel::Testing::inflationsElsewhere);
    }
    return next(stream, windowBits, version, streamSize);
}
