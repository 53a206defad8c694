#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brantel {

struct TextFileContent {
    std::string Filename;
    std::string Text;
};

/// The built-in text assets, behind an interface that a test can replace.
class IResources {
public:
    virtual ~IResources() = default;

    /// Both fields are empty if there is no such asset.
    virtual TextFileContent ReadAllText(std::string_view filePath) = 0;
    /// The text assets whose keys begin with the folder and a "/"; all of them for an empty folder.
    virtual std::vector<TextFileContent> ReadAllTextForAllTextAssets(std::string_view directoryPath) = 0;
    virtual void UnloadUnusedAssets() = 0;
};

class ResourcesWrapper final : public IResources {
public:
    TextFileContent ReadAllText(std::string_view filePath) override;
    std::vector<TextFileContent> ReadAllTextForAllTextAssets(std::string_view directoryPath) override;
    void UnloadUnusedAssets() override;
};

}  // namespace Brantel
