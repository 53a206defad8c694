#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/canvas/canvas_contents.h"
#include "platform/canvas/graphics/ui_mesh.h"
#include "platform/canvas/text/glyph_atlas.h"

namespace Brantel {

class Transform;

/// Joins the meshes of a canvas into as few draws as it can: an element joins an earlier draw of the same texture,
/// material and clip unless something drawn in between overlaps it. The draws are kept until an element changes.
///
/// What an opaque rectangle drawn later hides is left out: an element that it covers whole is not drawn, and the
/// quads of one that it covers in part are cut around it, so that the rasteriser fills each pixel fewer times.
class CanvasBatcher {
public:
    void Paint(const CanvasContents& contents, const Transform& canvas, Painter& painter);
    /// Paint in two halves. `Prepare` brings the draws up to date and tells whether they changed. Unless it makes
    /// pictures, those that are not decoded yet are decoded where they are drawn, one by one, or by `PreparePictures`.
    bool Prepare(const CanvasContents& contents, const Transform& canvas, bool makesPictures = true);
    void Draw(const Transform& canvas, Painter& painter) const;
    /// Makes the pixels of the pictures that visible graphics show and that have not been decoded yet, side by side.
    void PreparePictures(const CanvasContents& contents);
    /// Adds to `pictures` those that `PreparePictures` would make.
    static void ListPicturesToMake(const CanvasContents& contents, std::vector<const Texture*>& pictures);
    /// Reads the opacity of the sprites that show `pictures`, whose pixels are in memory.
    static void ReadOpacity(const CanvasContents& contents, std::span<const Texture* const> pictures);
    /// Lets go of the card's copies of the pictures that the draws show and that can be decoded again, for draws that
    /// were made into a picture that is kept.
    void DropPicturesFromCard() const;
    /// Ahead of the canvas's first drawing: decodes one picture that a visible graphic awaits, reads what its sprites
    /// need of its pixels, and puts it on the card, which lets the decoded copy go. False when none awaits.
    bool MakePictureAhead(const CanvasContents& contents);
    /// Of everything that the draws are made of, as the last `Prepare` left them: their meshes, textures and clips,
    /// and the canvas's pose. The same in every run of the same program that would draw the same pixels; null for
    /// draws whose pixels it cannot vouch for that way: of a model, a material, or a picture made at run time.
    std::optional<std::uint64_t> DrawnDigest(const Transform& canvas) const;

private:
    /// What elements must share to be drawn together.
    struct DrawState {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        Renderer* renderer = nullptr;
        std::optional<Rect> clip;

        bool operator==(const DrawState&) const = default;
    };

    /// Everything that decides how one visible element is drawn.
    struct Item {
        DrawState state;
        Graphic* graphic = nullptr;
        std::uint64_t meshVersion = 0;
        std::uint64_t poseVersion = 0;
        float alpha = 1;

        bool operator==(const Item&) const = default;
    };

    struct Batch {
        DrawState state;
        UiMesh mesh;
        std::vector<Rect> covered;
    };

    /// An opaque rectangle in the canvas's space, and the item that draws it.
    struct Occluder {
        size_t item = 0;
        Rect area;
    };

    void Survey(const CanvasContents& contents, bool makesPictures);
    /// Enters the glyphs of every visible text that is to be built anew in one go, before any is built.
    void PrepareGlyphs(const CanvasContents& contents);
    void Rebuild(const Transform& canvas);
    void FindOccluders(const Matrix4& worldToCanvas);
    void AddGraphic(size_t index, const Matrix4& worldToCanvas);
    void AppendUncovered(UiMesh& target, const UiMesh& source, const Matrix4& transform, float alpha);
    Batch& BatchFor(const DrawState& state, const Rect& area);
    Batch& StartBatch(const DrawState& state);

    std::vector<Item> _items;
    /// Pictures that failed to decode ahead, which their drawing decodes again and reports.
    std::vector<const Texture*> _failedAhead;
    std::vector<Item> _batchedItems;
    /// Those past the count are spares that keep their memory.
    std::vector<Batch> _batches;
    size_t _batchCount = 0;
    std::vector<Occluder> _occluders;
    /// The occluders drawn after the element being added that overlap it.
    std::vector<Rect> _covering;
    std::vector<Rect> _pieces;
    std::vector<Rect> _cut;
    std::vector<GlyphAtlas::Request> _glyphs;
    /// Of `PreparePictures`, kept from frame to frame.
    std::vector<const Texture*> _pictures;
};

}  // namespace Brantel
