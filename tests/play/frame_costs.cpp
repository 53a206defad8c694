// The driver's own definitions of a few library calls come before the libraries' in the program, so each one counts and
// times its call, then hands it on to the library's own. They count only once a meter has started.

#include "tests/play/frame_costs.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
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
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "platform/base/scheduler.h"
#include "platform/scene/frame_loop.h"

namespace Brantel::Testing {
namespace {

using Clocked = std::chrono::steady_clock;

// Start sets this and nothing clears it again. The counters below only grow, so a meter's figures
// are differences between two readings. They are atomic because the wrapped calls may come from
// several threads.
std::atomic<bool> counting{false};
std::atomic<int> trims{0};
std::atomic<std::int64_t> trimNanoseconds{0};
std::atomic<int> uploads{0};
std::atomic<std::int64_t> uploadBytes{0};
std::atomic<std::int64_t> uploadNanoseconds{0};
std::atomic<int> flushes{0};
std::atomic<std::int64_t> flushNanoseconds{0};
std::atomic<int> inflationsOnMain{0};
std::atomic<int> inflationsElsewhere{0};

/// Where the frame loop's layout began and ended, and its draw phase ended, in the last frame.
Clocked::time_point layoutBegan;
// Plain time points, unlike the counters: the frame steps write them and the meter reads them
// without a lock, so all of this has to happen on one thread.
Clocked::time_point layoutEnded;
Clocked::time_point drawPhaseEnded;

// The extreme orders put this probe ahead of the other layout steps, and the next two behind the
// other steps of their phases.
const FrameStep kLayoutBegins(FramePhase::Layout, [] { layoutBegan = Clocked::now(); }, INT_MIN);
const FrameStep kLayoutEnds(FramePhase::Layout, [] { layoutEnded = Clocked::now(); }, INT_MAX);
const FrameStep kDrawPhaseEnds(FramePhase::Draw, [] { drawPhaseEnded = Clocked::now(); }, INT_MAX);

template <typename Function>
Function* Next(const char* name) {
    // RTLD_NEXT starts the search after the object that holds this code. An ordinary lookup by
    // name could find the wrapper itself, which would then call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// Runs `call`, adding its time to `total` while counting.
template <typename Call>
auto Timed(std::atomic<std::int64_t>& total, Call&& call) {
    // Until a meter has started, a wrapped call costs one flag test and no clock readings.
    if (!counting.load(std::memory_order_relaxed)) return call();
    const Clocked::time_point start = Clocked::now();
    // The time is added by a destructor, so one body serves calls that return a value and calls
    // that return nothing, and the result passes through untouched.
    struct Adder {
        std::atomic<std::int64_t>& total;
        Clocked::time_point start;
        ~Adder() { total += std::chrono::duration_cast<std::chrono::nanoseconds>(Clocked::now() - start).count(); }
    } adder{total, start};
    return call();
}

std::int64_t UploadedBytes(GLsizei width, GLsizei height, GLenum format, const void* pixels) {
    // Without pixels the call only reserves storage, so no bytes are moved.
    if (pixels == nullptr) return 0;
    // An estimate from the format alone: 256 by 256 pixels count as 65,536 bytes in GL_RED and as
    // 262,144 in any other format. The cast comes first so that the product is computed in 64
    // bits.
    return static_cast<std::int64_t>(width) * height * (format == GL_RED ? 1 : 4);
}

double Milliseconds(timespec time) {
    // For example, 2 s and 500,000 ns give 2000.5 ms.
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

// Set by Start; Stop measures the update part of the frame from here to the beginning of layout.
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
    // Whichever thread calls first is taken for the main one from then on, so the first meter must
    // start on the main thread. The kernel's thread id is used because the folders below are named
    // by it.
    static const std::string mainThread = std::to_string(gettid());
    QueuedTimes times;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        const std::string id = entry.path().filename().string();
        const std::string folder = entry.path().string();
        unsigned long long onProcessor = 0;
        unsigned long long waiting = 0;
        // A thread that ended after the folder was listed gives an empty text, so the two numbers
        // are not found and it is left out. The sums therefore cover only threads that are alive
        // at the reading.
        if (std::sscanf(ReadSmallFile(folder + "/schedstat").c_str(), "%llu %llu", &onProcessor, &waiting) != 2) {
            continue;
        }
        // The kernel counts in nanoseconds: 2,500,000 become 2.5 ms.
        const double cpu = static_cast<double>(onProcessor) / 1e6;
        const double queued = static_cast<double>(waiting) / 1e6;
        auto kind = isRasteriser.find(id);
        if (kind == isRasteriser.end()) {
            // Mesa's software rasteriser gives its worker threads names that begin with
            // "llvmpipe", which is what tells them from the rest.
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

/// A thread that looks at the main thread while a frame runs long. The main thread's stack comes from a signal that
/// it handles itself.
class SlowFrameWatch {
public:
    static constexpr auto kFirstLook = std::chrono::milliseconds(25);
    static constexpr auto kBetweenLooks = std::chrono::milliseconds(10);

    // Built on first use, and the constructor takes the calling thread for the one to watch, so
    // the first call must come from the main thread.
    static SlowFrameWatch& Get() {
        static SlowFrameWatch watch;
        return watch;
    }

    void FrameBegins() {
        const std::scoped_lock locked(_lock);
        _samples.clear();
        _frameStart = Clocked::now();
        _inFrame = true;
    }

    // Closes the frame and hands its samples over, leaving none behind; the text is empty if the
    // frame was never looked at.
    std::string FrameEnds() {
        const std::scoped_lock locked(_lock);
        _inFrame = false;
        return std::exchange(_samples, {});
    }

private:
    static constexpr int kDepth = 40;

    SlowFrameWatch() : _mainThread(pthread_self()), _mainId(gettid()) {
        // The unwinder loads itself on its first use, which a signal handler must not be the one to do.
        std::array<void*, 4> warm{};
        backtrace(warm.data(), static_cast<int>(warm.size()));
        struct sigaction action{};
        action.sa_handler = &OnSignal;
        // With SA_RESTART, system calls that the signal interrupts are resumed where the kernel
        // allows it, so a look disturbs the main thread's reads and writes less.
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(Signal(), &action, nullptr);
        // Detached because Watch never returns and could not be joined.
        std::thread([this] { Watch(); }).detach();
    }

    // A function and not a constant, because SIGRTMIN is worked out at run time in glibc.
    static int Signal() { return SIGRTMIN + 3; }

    // Runs on the main thread, which pthread_kill names as the target. The flag is stored last,
    // with release order, so that a watcher who sees it set also sees the finished stack and its
    // depth.
    static void OnSignal(int /*signal*/) {
        stackDepth = backtrace(stack.data(), kDepth);
        stackTaken.store(true, std::memory_order_release);
    }

    [[noreturn]] void Watch() {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Clocked::duration elapsed{};
            {
                // The lock is held only to read the frame's state, not during Look, which can wait
                // for milliseconds; the main thread needs the same lock to begin and end its
                // frames.
                const std::scoped_lock locked(_lock);
                if (!_inFrame) {
                    // A poll that finds no frame open puts the first look back to 25 ms.
                    _nextLook = kFirstLook;
                    continue;
                }
                elapsed = Clocked::now() - _frameStart;
                if (elapsed < _nextLook) continue;
                // The elapsed time is cut to whole milliseconds: a look at 26.4 ms makes the next
                // one due at 36 ms, and it happens at the first poll after that.
                _nextLook = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed) + kBetweenLooks;
            }
            std::string sample = Look(elapsed);
            const std::scoped_lock locked(_lock);
            // The frame may have ended while Look was at work; with no frame open, the sample is
            // dropped.
            if (_inFrame) _samples += sample;
        }
    }

    /// The main thread's state and its kernel's waiting place, read before the signal wakes it; then its stack, and
    /// the other threads that were ready to run.
    std::string Look(Clocked::duration elapsed) const {
        const std::string folder = fmt::format("/proc/self/task/{}/", _mainId);
        const std::string stat = ReadSmallFile(folder + "stat");
        // A thread's name may itself hold spaces or brackets, so the last closing bracket marks
        // its end. In "123 (my app) S 1" it is at index 11, and the state letter S is two further
        // on. A text too short for that gives '?'.
        const std::size_t named = stat.rfind(')');
        const char state = named != std::string::npos && named + 2 < stat.size() ? stat[named + 2] : '?';
        std::string text = fmt::format(" [at {:.0f} ms: main {} in {} (call {})", Milliseconds(elapsed), state,
                                       ReadSmallFile(folder + "wchan"), FirstWord(ReadSmallFile(folder + "syscall")));
        // Cleared before the signal is sent; otherwise the flag of an earlier look would pass off
        // the old stack as the new one.
        stackTaken.store(false, std::memory_order_relaxed);
        pthread_kill(_mainThread, Signal());
        // Gives up after 200 sleeps of at least 50 microseconds, so 10 ms or a little more. A main
        // thread that has not answered by then gets a sample without a stack.
        for (int wait = 0; wait < 200 && !stackTaken.load(std::memory_order_acquire); ++wait)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        if (stackTaken) {
            text += "; stack";
            for (int frame = 0; frame < stackDepth; ++frame) {
                Dl_info info{};
                if (dladdr(stack[frame], &info) == 0 || info.dli_fname == nullptr) {
                    text += " ?";
                    continue;
                }
                const std::string_view module = info.dli_fname;
                // The offset from the module's load address stays the same between runs, where the
                // address itself does not: 0x7f0000001234 in a module loaded at 0x7f0000000000 is
                // written as +0x1234.
                text += fmt::format(
                    " {}+{:#x}", module.substr(module.rfind('/') + 1),
                    reinterpret_cast<std::uintptr_t>(stack[frame]) - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
            }
        }
        text += "; ready:";
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
            const std::string other = ReadSmallFile(entry.path().string() + "/stat");
            const std::size_t end = other.rfind(')');
            if (end == std::string::npos || end + 2 >= other.size()) continue;
            const char otherState = other[end + 2];
            // R is running or ready to run, and D a wait that cannot be interrupted, which is
            // marked in the text. The watching thread is itself running as it reads, so its own
            // name turns up here too.
            if (otherState != 'R' && otherState != 'D') continue;
            const std::size_t begin = other.find('(');
            text += fmt::format(" {}{}", other.substr(begin + 1, end - begin - 1), otherState == 'D' ? "(D)" : "");
        }
        return text + "]";
    }

    // Without a space, find gives npos and the whole text is returned.
    static std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

    // Static because a signal handler is given no object to work on, and of fixed size so that the
    // handler has no memory to allocate for the stack.
    static inline std::array<void*, kDepth> stack{};
    static inline volatile int stackDepth = 0;
    static inline std::atomic<bool> stackTaken{false};

    const pthread_t _mainThread;
    const pid_t _mainId;
    // Guards the members declared after it, which the main thread and the watcher share. The two
    // above are constant and need no lock.
    mutable std::mutex _lock;
    bool _inFrame = false;
    Clocked::time_point _frameStart;
    std::chrono::milliseconds _nextLook = kFirstLook;
    std::string _samples;
};

}  // namespace

// Running totals, of use only as the difference between two readings. The thread's figures are
// those of the caller, so Start and Stop must be called on the same thread. The loop's phases and
// the samples are not filled here; Stop adds them.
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
        .flushes = flushes,
        .flushMs = static_cast<double>(flushNanoseconds) / 1e6,
        .inflationsOnMain = inflationsOnMain,
        .inflationsElsewhere = inflationsElsewhere,
    };
}

void FrameCostMeter::Start() {
    // Switched on before the first reading, so that calls made from that reading onwards are
    // counted.
    counting = true;
    _start = Totals();
    // Taken after Totals, whose walk through /proc would otherwise count as the frame's update
    // time.
    loopStart = Clocked::now();
    // All four times start out equal, so if no frame is run before Stop, the three phases come out
    // as zero and not as leftovers of an earlier frame.
    layoutBegan = layoutEnded = drawPhaseEnded = loopStart;
    SlowFrameWatch::Get().FrameBegins();
}

FrameCosts FrameCostMeter::Stop() const {
    // The watch is closed before the totals are read, so that the reading itself is not sampled as
    // part of a slow frame.
    std::string samples = SlowFrameWatch::Get().FrameEnds();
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
        .flushes = now.flushes - _start.flushes,
        .flushMs = now.flushMs - _start.flushMs,
        .inflationsOnMain = now.inflationsOnMain - _start.inflationsOnMain,
        .inflationsElsewhere = now.inflationsElsewhere - _start.inflationsElsewhere,
        .updateMs = Milliseconds(layoutBegan - loopStart),
        .layoutMs = Milliseconds(layoutEnded - layoutBegan),
        .drawPhaseMs = Milliseconds(drawPhaseEnded - layoutEnded),
        .samples = std::move(samples),
    };
}

// Each sample brings its own leading space, so the samples are simply appended; a frame that was
// never looked at adds nothing.
std::string FrameCosts::Describe() const {
    return fmt::format(
               "loop: update {:.1f} layout {:.1f} draw phase {:.1f}; on a processor: main {:.1f} ms, the "
               "rasteriser {:.1f}, others {:.1f} (process {:.1f}); queued for one: main {:.1f} ms, the "
               "rasteriser {:.1f}, others {:.1f}; main's switches {} waiting {} preempted; faults {} minor "
               "{} major (process {} minor); trims {} ({:.1f} ms); uploads {} ({:.2f} MB, {:.1f} ms); "
               "flushes on main {} ({:.1f} ms); inflations {} on main, {} elsewhere",
               updateMs, layoutMs, drawPhaseMs, threadCpuMs, rasteriserCpuMs, othersCpuMs, processCpuMs, mainQueuedMs,
               rasteriserQueuedMs, othersQueuedMs, voluntarySwitches, involuntarySwitches, threadMinorFaults,
               threadMajorFaults, processMinorFaults, trims, trimMs, uploads, uploadMegabytes, uploadMs, flushes,
               flushMs, inflationsOnMain, inflationsElsewhere) +
           samples;
}

}  // namespace Brantel::Testing

using Brantel::Testing::Next;
using Brantel::Testing::Timed;

// Defined outside the namespace and with C linkage, so that its symbol is the library's own name
// and the program's calls are bound to it. The real function is looked up on the first call and
// kept.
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
        // A call without pixels counts as an upload too, but adds no bytes.
        ++Brantel::Testing::uploads;
        Brantel::Testing::uploadBytes += Brantel::Testing::UploadedBytes(width, height, format, pixels);
    }
    Timed(Brantel::Testing::uploadNanoseconds,
          [&] { next(target, level, internalformat, width, height, border, format, type, pixels); });
}

// Adds to the same totals as glTexImage2D, so the reported uploads cover whole images and partial
// updates together.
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

// zlib's inflateInit2 is a macro over this function, hence the trailing underscore. It counts the
// streams opened, split by thread, and measures neither their size nor their time.
extern "C" int inflateInit2_(z_streamp stream, int windowBits, const char* version, int streamSize) {
    static auto* const next = Next<int(z_streamp, int, const char*, int)>("inflateInit2_");
    if (Brantel::Testing::counting) {
        ++(Brantel::Scheduler::IsMainThread() ? Brantel::Testing::inflationsOnMain
                                              : Brantel::Testing::inflationsElsewhere);
    }
    return next(stream, windowBits, version, streamSize);
}

extern "C" int fsync(int file) {
    static auto* const next = Next<int(int)>("fsync");
    // Only the main thread's flushes are counted, as those hold up the frame; calls from other
    // threads go straight to the library.
    if (!Brantel::Testing::counting || !Brantel::Scheduler::IsMainThread()) return next(file);
    ++Brantel::Testing::flushes;
    return Timed(Brantel::Testing::flushNanoseconds, [&] { return next(file); });
}
