#pragma once

#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/baker.h"
#include "bake/files.h"

namespace Brantel::Bake {

/// An empty content folder with a small palette, and a folder to bake it into.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() { Write("look/main.palette.json", R"({"ink": "#202040", "red": "#ff0000", "blue": "#0000ff"})"); }

    void Write(const std::string& path, std::string_view text) const { WriteFile(_options.source / path, text); }
    std::string Baked(const std::string& path) const { return ReadFile(_options.output / path); }
    nlohmann::json BakedJson(const std::string& path) const { return nlohmann::json::parse(Baked(path)); }
    nlohmann::json Catalog() const { return BakedJson("catalog.json")["assets"]; }
    std::string Asset(const std::string& key) const { return Baked(Catalog()[key]["file"]); }

    /// Bakes, expecting no error, and returns what had to be redone.
    std::vector<std::string> Bake() const {
        const BakeReport report = BakeContent(_options);
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.baked;
    }

    /// Expects that adding the file makes the bake fail with one error that holds `message`, and takes it away again.
    void ExpectRefused(const std::string& path, std::string_view text, const std::string& message) const {
        Write(path, text);
        EXPECT_THAT(BakeContent(_options).errors, testing::ElementsAre(testing::HasSubstr(message))) << text;
        std::filesystem::remove(_options.source / path);
    }

    TemporaryFolder _folder;
    BakeOptions _options{_folder.Path() / "content", _folder.Path() / "baked"};
};

}  // namespace Brantel::Bake
