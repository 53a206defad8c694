/*
 * Bakes a source folder into an output folder and redoes just the jobs whose signature, inputs or
 * files no longer match their records. BakeContent first compares a cheap stamp of both folders
 * with the stored one and returns an empty report when they agree. Otherwise it claims the output
 * folder and lets a Baker update the planned jobs on several threads, which share its records and
 * report under one mutex. Clashes are then rejected, the records saved and, if there was no error,
 * the catalog written and stale files removed. The new stamp comes last, because it covers the
 * finished output.
 */
#include "bake/baker.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include "bake/bake_error.h"
#include "bake/files.h"
#include "bake/job.h"

namespace Brantel::Bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCatalogFile = "catalog.json";
constexpr std::string_view kStampFile = ".stamp";
constexpr std::string_view kRecordsFile = ".records";

/// What a job read and made, kept from one run to the next.
struct JobRecord {
    // Hash over the baker's program and the job's own signature, so a change in either outdates
    // the record.
    std::string signature;
    // Maps a path relative to the source folder to the Sha1 of its content.
    std::map<std::string, std::string> inputHashes;
    std::vector<std::string> files;
    // Key and entry; the entry is JSON text already, which WriteCatalog pastes in as it is.
    std::vector<std::pair<std::string, std::string>> catalogEntries;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JobRecord, signature, inputHashes, files, catalogEntries)

using JobRecords = std::map<std::string, JobRecord>;

// `stat` follows links, so a linked typeface is stamped by its installed font. Where `stat` fails,
// the zeroed size and time go into the stamp.
void AppendStamp(std::string& stamps, const fs::path& path) {
    struct stat status{};
    stat(path.c_str(), &status);
    stamps += path.string();
    AppendBytes(stamps, status.st_size);
    AppendBytes(stamps, status.st_mtim);
}

/// Changes whenever a file is touched, added or removed, and costs no reading.
std::string StampOf(const fs::path& folder) {
    std::string stamps;
    for (const std::string& path : ListFiles(folder))
        AppendStamp(stamps, folder / path);
    return Sha1(stamps);
}

// The shipping flag takes part because the same sources give a different set of jobs with it.
std::string StampOfInputs(const BakeOptions& options) {
    std::string stamp = StampOf(options.source) + (options.shipping ? "shipping" : "");
    AppendStamp(stamp, options.tool);
    return Sha1(stamp);
}

JobRecords LoadRecords(const fs::path& path) {
    try {
        return nlohmann::json::parse(ReadFile(path)).get<JobRecords>();
    } catch (const std::exception&) {
        return {};  // Without records everything is baked anew.
    }
}

// The threads draw indices from one counter until it reaches `count`. `threads` is declared after
// `next` and so destroyed first, and each jthread joins there: the call returns once the work is
// done, and `next` outlives its users. `work` must not throw, since an exception that leaves a
// thread ends the program.
void RunInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
}

// `_options` is a reference, so the caller's options must outlive the object. The tree, tool hash
// and previous records are const, and the threads read them without the lock.
class Baker {
public:
    explicit Baker(const BakeOptions& options)
        : _options(options),
          _tree(options.source),
          _toolHash(options.tool.empty() ? "" : Sha1(ReadFile(options.tool))),
          _previous(LoadRecords(options.output / kRecordsFile)) {}

    BakeReport Run() {
        const std::vector<Job> jobs = PlanJobs(_tree, _options.shipping);
        RunInParallel(jobs.size(), [&](size_t index) { Update(jobs[index]); });
        // Must precede the saving of the records, so that clashing jobs are absent there and run
        // again next time.
        RejectDuplicates();
        // Saved after errors too, which spares the jobs that succeeded from being redone.
        WriteFile(_options.output / kRecordsFile, nlohmann::json(_records).dump());
        if (_report.errors.empty()) {
            WriteCatalog();
            RemoveStaleFiles();
        }
        // Threads finish in any order; sorting keeps the report repeatable.
        std::ranges::sort(_report.baked);
        std::ranges::sort(_report.errors);
        return _report;
    }

private:
    void Update(const Job& job) {
        try {
            const std::string signature = Sha1(_toolHash + job.signature);
            const auto previous = _previous.find(job.name);
            const bool isCurrent = previous != _previous.end() && IsCurrent(previous->second, signature);
            // Baking happens before the lock is taken, so jobs don't wait for each other. A job
            // that throws leaves no record and is tried again in the next bake.
            JobRecord record = isCurrent ? previous->second : Blaming(job.name, [&] { return Redo(job, signature); });
            const std::scoped_lock lock(_mutex);
            if (!isCurrent && !record.files.empty()) _report.baked.push_back(job.name);
            _records[job.name] = std::move(record);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(_mutex);
            _report.errors.emplace_back(error.what());
        }
    }

    // Compares content rather than times, so a file that was touched but not altered causes no
    // work. `exists` follows links: if a linked font was uninstalled, its job runs again.
    bool IsCurrent(const JobRecord& record, const std::string& signature) const {
        const auto isUnchanged = [&](const auto& input) {
            const fs::path path = _options.source / input.first;
            return exists(path) && Sha1(ReadFile(path)) == input.second;
        };
        const auto isPresent = [&](const std::string& file) { return exists(_options.output / file); };
        return record.signature == signature && std::ranges::all_of(record.inputHashes, isUnchanged) &&
               std::ranges::all_of(record.files, isPresent);
    }

    JobRecord Redo(const Job& job, const std::string& signature) const {
        SourceReader reader(_tree);
        JobRecord record{signature};
        for (const Output& output : job.run(reader)) {
            if (output.linkTarget.empty()) {
                WriteFile(_options.output / output.path, output.bytes);
            } else {
                LinkFile(_options.output / output.path, output.linkTarget);
            }
            record.files.push_back(output.path);
            if (!output.key.empty()) record.catalogEntries.emplace_back(output.key, output.entry);
        }
        record.inputHashes = reader.Hashes();
        return record;
    }

    /// Forgets both jobs of a clash, since either may have overwritten the other's file.
    void RejectDuplicates() {
        std::map<std::string, std::string> owners;
        std::set<std::string> clashing;
        // A job can also clash with itself, as when one set holds "Door" and "door", which
        // MakeAsset both turns into "door".
        const auto claim = [&](const std::string& what, const std::string& job) {
            const auto [owner, isNew] = owners.emplace(what, job);
            if (isNew) return;
            if (!clashing.contains(job)) {
                _report.errors.push_back(fmt::format("{}: {} is already made by {}", job, what, owner->second));
            }
            clashing.insert({job, owner->second});
        };
        for (const auto& [job, record] : _records) {
            for (const auto& entry : record.catalogEntries)
                claim("the key " + entry.first, job);
            for (const std::string& file : record.files)
                claim("the file " + file, job);
        }
        for (const std::string& job : clashing)
            _records.erase(job);
    }

    void WriteCatalog() const {
        std::map<std::string, std::string> entries;
        for (const auto& [job, record] : _records) {
            entries.insert(record.catalogEntries.begin(), record.catalogEntries.end());
        }
        std::string lines;
        for (const auto& [key, entry] : entries) {
            lines += fmt::format("{}\n{}: {}", lines.empty() ? "" : ",", nlohmann::json(key).dump(), entry);
        }
        WriteFile(_options.output / kCatalogFile, fmt::format("{{\"assets\": {{{}\n}}}}\n", lines));
    }

    void RemoveStaleFiles() const {
        std::set<std::string> wanted{std::string(kCatalogFile)};
        for (const auto& [job, record] : _records)
            wanted.insert(record.files.begin(), record.files.end());
        // ListFiles skips hidden names, so the stamp and the records survive this.
        for (const std::string& file : ListFiles(_options.output)) {
            if (!wanted.contains(file)) fs::remove(_options.output / file);
        }
        // Beside the output folder lie files of other makers too: only those that the last bake made are taken away.
        for (const auto& [job, record] : _previous) {
            for (const std::string& file : record.files) {
                if (file.starts_with(kBesideOutput) && !wanted.contains(file)) fs::remove(_options.output / file);
            }
        }
    }

    const BakeOptions& _options;
    const SourceTree _tree;
    const std::string _toolHash;
    const JobRecords _previous;
    std::mutex _mutex;
    JobRecords _records;
    BakeReport _report;
};

/// Stale files are removed, so a mistyped output folder must not be taken over.
void ClaimOutputFolder(const fs::path& output) {
    if (exists(output / kRecordsFile)) return;
    if (!ListFiles(output).empty()) throw BakeError(output.string(), "holds files that the baker did not make");
    // Marks the folder before any baking, so that an interrupted bake still finds it claimed next
    // time.
    WriteFile(output / kRecordsFile, "{}");
}

}  // namespace

BakeReport BakeContent(const BakeOptions& options) {
    try {
        const fs::path stampFile = options.output / kStampFile;
        // Taken before the bake, so that a source edited meanwhile makes the next stamp differ.
        const std::string inputs = StampOfInputs(options);
        if (exists(stampFile) && ReadFile(stampFile) == inputs + StampOf(options.output)) return {};

        ClaimOutputFolder(options.output);
        const BakeReport report = Baker(options).Run();
        WriteFile(stampFile, report.errors.empty() ? inputs + StampOf(options.output) : "");
        return report;
    } catch (const std::exception& error) {
        return {.errors = {error.what()}};
    }
}

}  // namespace Brantel::Bake
