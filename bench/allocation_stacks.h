#pragma once

// Where a stretch of frames allocates: while recording, the counting `operator new` of allocation_count.h keeps the
// call stack of each of this thread's allocations, and `Write` prints them grouped, the most frequent first, with the
// functions and lines that `llvm-symbolizer` finds for them. Included by allocation_count.h only.

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Brantel::Testing::AllocationStacks {

constexpr int kDepth = 28;
/// Stacks beyond this many in one recording are counted but not kept.
constexpr int kMostStacks = 8192;

struct Stack {
    std::array<void*, kDepth> frames;
    int depth;
    std::size_t size;
};

inline thread_local bool recording = false;
inline thread_local bool inside = false;
inline thread_local int kept = 0;
inline thread_local std::int64_t missed = 0;
inline Stack stacks[kMostStacks];

/// Called by the counting allocator; keeps nothing unless this thread records.
inline void Record(std::size_t size) {
    if (!recording || inside) return;
    if (kept == kMostStacks) {
        ++missed;
        return;
    }
    inside = true;  // the unwinder may allocate the first time that it runs
    Stack& stack = stacks[kept++];
    stack.depth = backtrace(stack.frames.data(), kDepth);
    stack.size = size;
    inside = false;
}

inline void Start() {
    // Once before, so that the unwinder's own first allocations fall outside the recording.
    std::array<void*, 2> warm{};
    backtrace(warm.data(), 2);
    kept = 0;
    missed = 0;
    recording = true;
}

inline void Stop() {
    recording = false;
}

namespace Detail {

/// Spells the standard string as its alias, which keeps a signature readable.
inline std::string Shortened(std::string name) {
    static constexpr std::string_view kLong =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    for (std::size_t at = name.find(kLong); at != std::string::npos; at = name.find(kLong, at))
        name.replace(at, kLong.size(), "std::string");
    return name;
}

/// "function file:line" for each address, as `llvm-symbolizer` reads them from the module that holds it; the
/// module and offset where it cannot.
inline std::map<void*, std::string> Describe(const std::vector<void*>& addresses) {
    std::map<std::string, std::vector<std::pair<void*, std::uintptr_t>>> byModule;
    std::map<void*, std::string> names;
    for (void* address : addresses) {
        Dl_info info{};
        if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
            names[address] = "?";
            continue;
        }
        // A return address lies after its call; one byte back names the call's own line.
        const auto offset =
            reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
        byModule[info.dli_fname].emplace_back(address, offset);
        char text[64];
        std::snprintf(text, sizeof text, "+%#llx", static_cast<unsigned long long>(offset));
        names[address] = std::string(info.dli_fname) + text;
    }
    for (const auto& [module, offsets] : byModule) {
        std::string command = "llvm-symbolizer --no-inlines --relative-address --obj='" + module + "'";
        for (const auto& [address, offset] : offsets) {
            char text[32];
            std::snprintf(text, sizeof text, " %#llx", static_cast<unsigned long long>(offset));
            command += text;
        }
        command += " 2>/dev/null";
        FILE* in = popen(command.c_str(), "r");
        if (in == nullptr) continue;
        // Two lines an address, the function and its place, then a blank line.
        std::vector<std::string> lines;
        char line[4096];
        while (std::fgets(line, sizeof line, in) != nullptr) {
            std::string text = line;
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            lines.push_back(std::move(text));
        }
        pclose(in);
        std::size_t at = 0;
        for (const auto& [address, offset] : offsets) {
            while (at < lines.size() && lines[at].empty())
                ++at;
            if (at + 1 >= lines.size()) break;
            std::string place = lines[at + 1];
            if (const std::size_t slash = place.rfind('/'); slash != std::string::npos) place = place.substr(slash + 1);
            if (lines[at] != "??") names[address] = Shortened(lines[at]) + "  " + place;
            at += 2;
        }
    }
    return names;
}

}  // namespace Detail

/// Prints what the last recording kept under a heading, each distinct stack once with how often it came, the most
/// frequent first, from the allocation outwards; `skip` frames of each stack, the allocator's own, are left out.
inline void Write(std::FILE* out, const std::string& heading, int frameCount, int skip = 2) {
    const bool was = recording;
    recording = false;
    // The outermost frames that every stack shares, the program's main loop, say nothing.
    int shared = kDepth;
    for (int i = 1; i < kept; ++i) {
        int same = 0;
        while (same < std::min({shared, stacks[0].depth, stacks[i].depth}) &&
               stacks[0].frames[stacks[0].depth - 1 - same] == stacks[i].frames[stacks[i].depth - 1 - same]) {
            ++same;
        }
        shared = same;
    }
    // Keeps the innermost shared frame, to show where the stacks part. Stacks that are all the same are kept whole:
    // dropping what they share would leave nothing of them.
    int shallowest = kDepth;
    for (int i = 0; i < kept; ++i)
        shallowest = std::min(shallowest, stacks[i].depth);
    const int dropped = kept > 1 && shared < shallowest ? std::max(0, shared - 1) : 0;
    std::map<std::vector<void*>, std::pair<int, std::size_t>> counts;
    for (int i = 0; i < kept; ++i) {
        const Stack& stack = stacks[i];
        const int from = std::min(skip, stack.depth);
        const int to = std::max(from, stack.depth - dropped);
        auto& [count, bytes] = counts[std::vector<void*>(stack.frames.begin() + from, stack.frames.begin() + to)];
        ++count;
        bytes += stack.size;
    }
    std::vector<void*> addresses;
    for (const auto& [frames, count] : counts)
        addresses.insert(addresses.end(), frames.begin(), frames.end());
    std::ranges::sort(addresses);
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    const std::map<void*, std::string> names = Detail::Describe(addresses);

    std::vector<std::pair<std::vector<void*>, std::pair<int, std::size_t>>> ordered(counts.begin(), counts.end());
    std::ranges::sort(ordered, [](const auto& a, const auto& b) {
        return a.second.first != b.second.first ? a.second.first > b.second.first : a.first < b.first;
    });
    std::fprintf(out, "== %s: %d allocations in %d frames%s\n", heading.c_str(), kept, frameCount,
                 missed > 0 ? " (and more that were not kept)" : "");
    for (const auto& [frames, count] : ordered) {
        std::fprintf(out, "%d times, %zu bytes:\n", count.first, count.second);
        for (void* frame : frames)
            std::fprintf(out, "    %s\n", names.at(frame).c_str());
    }
    std::fflush(out);
    recording = was;
}

}  // namespace Brantel::Testing::AllocationStacks
