// Writes a played save in one of the two older formats that the game imports, whole, cut short or filled with noise:
//   older_save_writer legacy|ostrik FILE [whole|cut|noise]
// "legacy" is the single-file profile of earlier builds, "ostrik" the earlier edition's binary save.

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/assets/files.h"
#include "tests/support/game/older_saves.h"

int main(int argc, char** argv) {
    using namespace Brantel::Testing;
    const std::string usage = "usage: older_save_writer legacy|ostrik FILE [whole|cut|noise]\n";
    if (argc < 3 || argc > 4) {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    const std::string format = argv[1];
    const std::filesystem::path file = argv[2];
    const std::string damage = argc == 4 ? argv[3] : "whole";

    std::string bytes;
    size_t noiseFrom = 0;
    if (format == "legacy") {
        bytes = OlderSaves::LegacyProfile().Serialize();
    } else if (format == "ostrik") {
        bytes = OlderSaves::OstrikFile(OlderSaves::BsonDocument(OlderSaves::OstrikSave()));
        noiseFrom = 28;  // The header stays; the document becomes noise.
    } else {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    if (damage == "cut") {
        bytes = OlderSaves::CutShort(bytes, bytes.size() / 2);
    } else if (damage == "noise") {
        bytes = OlderSaves::FillWithNoise(bytes, noiseFrom, 7);
    } else if (damage != "whole") {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    std::filesystem::create_directories(file.parent_path());
    Brantel::Files::WriteAtomically(file, bytes);
    return 0;
}
