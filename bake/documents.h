#pragma once

#include <string>
#include <vector>

#include "bake/job.h"

namespace Brantel::Bake {

/// Scenes, templates and every other JSON asset, alone or in a set.
Outputs BakeDocuments(const SourceFile& file, SourceReader& reader);

/// Merges the features' texts in one language into that language's table; those of `english` fill what it lacks.
Outputs BakeStrings(const std::string& language, const std::vector<SourceFile>& files,
                    const std::vector<SourceFile>& english, SourceReader& reader);

/// Merges the features' shares of each section, and writes the two manifests that carry the hashes.
Outputs BakeGameData(const std::vector<SourceFile>& files, SourceReader& reader);

Outputs BakeTypefaces(const SourceFile& file, SourceReader& reader);

/// The installed font file that a typeface key stands for.
std::string FindTypeface(const std::string& key, SourceReader& reader);

}  // namespace Brantel::Bake
