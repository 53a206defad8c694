/*
 * Draws chosen models, sounds and sprites onto one PNG sheet and returns a text legend about them.
 * Each requested file is found in the source tree, built by the builder for its kind and filtered
 * by name. The resulting images are given places from left to right in rows, and the legend grows
 * alongside. Painting the sheet waits until Save, because its height is known only after the last
 * image has been placed.
 */
#include "bake/preview.h"

#include <algorithm>

#include "bake/bake_error.h"
#include "bake/files.h"
#include "bake/model/model_builder.h"
#include "bake/model/model_painter.h"
#include "bake/sound/sound_builder.h"
#include "bake/sprite/sprite_sheet.h"

namespace Brantel::Bake {
namespace {

constexpr int kSheetWidth = 1640;
constexpr int kGap = 6;
constexpr int kPosesPerClip = 8;
constexpr glm::u8vec4 kPaper{132, 160, 190, 255};
constexpr glm::u8vec4 kWaveColor{30, 36, 70, 255};

// Yaw 0 looks at the model's back, as the game's camera does.
constexpr ViewAngle kBehind{12, 28};
constexpr ViewAngle kFront{180, 4};
constexpr ViewAngle kFrontCorner{215, 14};
constexpr ViewAngle kSide{270, 0};
constexpr ViewAngle kBackCorner{320, 14};
constexpr ViewAngle kAction{250, 6};

// Sets one dot per sample, with 1 at the top and -1 at the bottom; louder samples are clamped to
// the edge. Samples share a column when there are more of them than pixels. Without samples the
// loop, and so its division, never runs.
Image DrawWaveform(const Samples& samples, int width, int height) {
    Image image(width, height);
    for (size_t i = 0; i < samples.size(); ++i) {
        const int y = static_cast<int>((1 - samples[i]) * 0.5f * static_cast<float>(height - 1));
        image.At(static_cast<int>(i * width / samples.size()), std::clamp(y, 0, height - 1)) = kWaveColor;
    }
    return image;
}

class ContactSheet {
public:
    explicit ContactSheet(const PreviewOptions& options) : _options(options), _tree(options.source) {}

    void Add(const std::string& name) {
        const SourceFile file = Find(name);
        Blaming(file.path, [&] {
            SourceReader reader(_tree);
            if (file.kind == SourceKind::ModelRecipe) {
                AddModels(Wanted(BuildModels(file, reader)));
            } else if (file.kind == SourceKind::SoundRecipe) {
                for (const Sound& sound : Wanted(BuildSounds(file, reader)))
                    AddSound(sound);
            } else {
                for (const Sprite& sprite : Wanted(DrawSprites(file, reader)))
                    AddSprite(sprite);
            }
        });
    }

    std::string Save() const {
        // Reached when no file was requested or when the name filter removed everything.
        if (_cells.empty()) throw BakeError("nothing to show");
        Image sheet(kSheetWidth, _bottom, kPaper);
        for (const auto& [corner, image] : _cells)
            sheet.Draw(image, corner);
        WriteFile(_options.image, sheet.EncodePng());
        return _legend;
    }

private:
    SourceFile Find(const std::string& name) const {
        for (const SourceFile& file : _tree.Files()) {
            const bool isDrawn = file.kind == SourceKind::ModelRecipe || file.kind == SourceKind::SoundRecipe ||
                                 file.kind == SourceKind::Sheet || file.kind == SourceKind::Drawing;
            // A name may be the key, a longer path that ends in the file's path, or the tail of
            // that path. The slash makes a tail start at a whole path component, so box does not
            // match a file called bigbox. The first match wins.
            const bool matches = file.key == name || name.ends_with(file.path) || file.path.ends_with('/' + name);
            if (isDrawn && matches) return file;
        }
        throw BakeError(name, "no such recipe or drawing in the content folder");
    }

    template <typename Named>
    std::vector<Named> Wanted(std::vector<Named> all) const {
        // An empty filter is found in any name and so keeps everything.
        std::erase_if(all, [&](const Named& it) { return it.name.find(_options.only) == std::string::npos; });
        return all;
    }

    void AddModels(std::vector<Model> models) {
        // Counted after filtering, so narrowing a single recipe down to one model also brings up
        // the five views.
        const bool isAlone = models.size() == 1 && _options.files.size() == 1;
        const auto views = isAlone ? std::vector{kFrontCorner, kFront, kSide, kBackCorner, kBehind}
                                   : std::vector{kFrontCorner, kBehind};
        for (Model& model : models) {
            // Meshes are removed before the painter is made, so the size and triangle count in the
            // legend cover only those that remain. An empty list keeps them all.
            std::erase_if(model.meshes, [&](const Mesh& mesh) {
                return !_options.meshes.empty() && !std::ranges::count(_options.meshes, mesh.name);
            });
            const ModelPainter painter(model);
            const glm::vec3 size = painter.Size();
            _legend += fmt::format("{}: {} triangles, {:.1f} x {:.1f} x {:.1f}\n", model.name, model.TriangleCount(),
                                   size.x, size.y, size.z);
            for (const ViewAngle view : views)
                Place(painter.Paint(view, _options.cellSize));
            for (const Clip& clip : model.clips)
                AddClip(painter, clip);
        }
    }

    void AddClip(const ModelPainter& painter, const Clip& clip) {
        // Clips are opt-in: with no names listed, none is drawn.
        if (!std::ranges::count(_options.clips, clip.name) && !std::ranges::count(_options.clips, "all")) return;
        _legend += fmt::format("  {}: {:.2f} s\n", clip.name, clip.seconds);
        StartRow();
        for (int pose = 0; pose < kPosesPerClip; ++pose) {
            // A loop's end looks like its start, so its eight poses run from 0 to 0.875. Other
            // clips divide by 7 to include the final pose at 1.
            const float progress = static_cast<float>(pose) / (clip.loop ? kPosesPerClip : kPosesPerClip - 1);
            // The cell size is 1640 / 8 - 6 - 1 = 198, so eight cells and their gaps end at 1632
            // and stay in one row.
            Place(painter.Paint(kAction, kSheetWidth / kPosesPerClip - kGap - 1, &clip, progress));
        }
    }

    void AddSprite(const Sprite& sprite) {
        _legend += fmt::format("{}: {} x {}\n", sprite.name, sprite.image.Width(), sprite.image.Height());
        Place(sprite.image);
    }

    void AddSound(const Sound& sound) {
        _legend += fmt::format("{}: {:.2f} s\n", sound.name, static_cast<float>(sound.samples.size()) / kSampleRate);
        // A looping sound gets the full width between the margins, 1628 pixels, and thus a row of
        // its own.
        Place(DrawWaveform(sound.samples, sound.loop ? kSheetWidth - 2 * kGap : _options.cellSize, 120));
    }

    void StartRow() { _cursor = {kGap, _bottom}; }

    // Wraps to a new row when the image would pass the right edge. The image's size has to be read
    // before it is moved into the list.
    void Place(Image image) {
        if (_cursor.x + image.Width() > kSheetWidth) StartRow();
        const glm::ivec2 corner = _cursor;
        _cursor.x += image.Width() + kGap;
        _bottom = std::max(_bottom, corner.y + image.Height() + kGap);
        _cells.emplace_back(corner, std::move(image));
    }

    // Held by reference, so the options must outlive the sheet.
    const PreviewOptions& _options;
    const SourceTree _tree;
    std::vector<std::pair<glm::ivec2, Image>> _cells;
    glm::ivec2 _cursor{kGap, kGap};
    // Lies one gap below the lowest image so far, which makes it both the top of the next row and
    // the height of the finished sheet.
    int _bottom = kGap;
    std::string _legend;
};

}  // namespace

std::string Preview(const PreviewOptions& options) {
    ContactSheet sheet(options);
    for (const std::string& file : options.files)
        sheet.Add(file);
    return sheet.Save();
}

}  // namespace Brantel::Bake
