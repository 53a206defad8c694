#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/json.h"
#include "bake/source_tree.h"

namespace Brantel::Bake {

/// A file that a job makes.
struct Output {
    /// Relative to the baked folder.
    std::string path;
    std::string bytes;
    /// Where set, the file is a link to this one and has no bytes of its own.
    std::string linkTarget;
    /// The asset's key and its catalog entry as JSON text; both are empty for a file that is no asset.
    std::string key;
    std::string entry;
};

using Outputs = std::vector<Output>;

/// An asset with its catalog entry, which ends with the members of `details`.
Output MakeAsset(const SourceFile& source, const std::string& key, std::string_view extension, std::string bytes,
                 const Json& details);
Output MakeAsset(const SourceFile& source, const std::string& key, std::string_view extension, std::string bytes);

/// The unit of work that is done, or skipped, as a whole. Jobs run side by side.
struct Job {
    /// Unique, and what errors are blamed on: the source's path, or a description where there are many.
    std::string name;
    /// Whatever the result depends on, apart from the files that the job reads.
    std::string signature;
    std::function<Outputs(SourceReader&)> run;
};

std::vector<Job> PlanJobs(const SourceTree& tree, bool shipping);

}  // namespace Brantel::Bake
