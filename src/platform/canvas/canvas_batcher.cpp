#include "platform/canvas/canvas_batcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "platform/canvas/graphics/graphic.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/kept_picture_cache.h"
#include "platform/canvas/text/glyph_atlas.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace Brantel {
namespace {

constexpr float kLeastVisibleAlpha = 0.5f / 255;
constexpr size_t kMostBatchesLookedBack = 32;
/// Taken off each side of an opaque rectangle, in canvas units, so that the smoothing of its edge is never relied on.
constexpr float kOccluderMargin = 2;
/// Canvas units within which vertices count as lying on one line.
constexpr float kAlignment = 0.001f;
/// A quad cut into more pieces than this is drawn with those it has, uncut further.
constexpr size_t kMostPieces = 48;

bool Near(float a, float b) {
    return std::abs(a - b) <= kAlignment;
}

/// Whether the transform keeps a rectangle of the plane a rectangle in the canvas's plane, with its sides along the
/// axes, so that what covers it can be worked out in two dimensions.
bool KeepsFlatRectangles(const Matrix4& transform) {
    return Near(transform[1][0], 0) && Near(transform[0][1], 0) && Near(transform[0][2], 0) &&
           Near(transform[1][2], 0) && Near(transform[3][2], 0);
}

/// Whether the graphic is scaled to nothing along one of its axes, or sits below something that is, as a panel that
/// has shrunk away: it covers no pixel, so nothing draws its picture.
bool IsFlattened(const Graphic& graphic) {
    const Matrix4& toWorld = graphic.GetTransform().LocalToWorld();
    return Vector3(toWorld[0]) == Math::kZero || Vector3(toWorld[1]) == Math::kZero;
}

Rect Transformed(const Rect& rect, const Matrix4& transform) {
    const Vector3 a = Math::TransformPoint(transform, Vector3(rect.Min(), 0));
    const Vector3 b = Math::TransformPoint(transform, Vector3(rect.Max(), 0));
    return Rect::FromMinMax(glm::min(Vector2(a), Vector2(b)), glm::max(Vector2(a), Vector2(b)));
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// Appends the parts of `rect` outside `hole`: at most four.
void Subtract(const Rect& rect, const Rect& hole, std::vector<Rect>& out) {
    if (!rect.Overlaps(hole)) {
        out.push_back(rect);
        return;
    }
    const Vector2 low = rect.Min();
    const Vector2 high = rect.Max();
    const float bandLow = std::max(low.y, hole.y);
    const float bandHigh = std::min(high.y, hole.Max().y);
    if (hole.y > low.y) out.push_back(Rect::FromMinMax(low, {high.x, hole.y}));
    if (hole.Max().y < high.y) out.push_back(Rect::FromMinMax({low.x, hole.Max().y}, high));
    if (hole.x > low.x) out.push_back(Rect::FromMinMax({low.x, bandLow}, {hole.x, bandHigh}));
    if (hole.Max().x < high.x) out.push_back(Rect::FromMinMax({hole.Max().x, bandLow}, {high.x, bandHigh}));
}

/// Whether the six indices from `first` make the two triangles of `UiMesh::AddQuad`, over one rectangle along the
/// axes that has a single colour and the same extras all over, and a texture rectangle along the axes too. Such a
/// quad can be cut into smaller ones that draw the same.
bool IsPlainQuad(const UiMesh& mesh, size_t first, const std::array<FlatVertex, 4>& corners) {
    const std::span<const std::uint32_t> indices(mesh.indices.data() + first, 6);
    const std::uint32_t base = indices[0];
    if (indices[1] != base + 1 || indices[2] != base + 2 || indices[3] != base + 2 || indices[4] != base + 3 ||
        indices[5] != base) {
        return false;
    }
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = corners;
    for (const FlatVertex& corner : {topLeft, topRight, bottomRight}) {
        if (corner.color != bottomLeft.color || corner.color2 != bottomLeft.color2 ||
            corner.extra != bottomLeft.extra || !Near(corner.position.z, bottomLeft.position.z)) {
            return false;
        }
    }
    return topRight.position.x > bottomLeft.position.x && topRight.position.y > bottomLeft.position.y &&
           Near(bottomLeft.position.x, topLeft.position.x) && Near(topRight.position.x, bottomRight.position.x) &&
           Near(bottomLeft.position.y, bottomRight.position.y) && Near(topLeft.position.y, topRight.position.y) &&
           bottomLeft.uv.x == topLeft.uv.x && topRight.uv.x == bottomRight.uv.x &&
           bottomLeft.uv.y == bottomRight.uv.y && topLeft.uv.y == topRight.uv.y;
}

void AppendMesh(UiMesh& target, const UiMesh& source, const Matrix4& transform, float alpha) {
    const auto first = static_cast<std::uint32_t>(target.vertices.size());
    for (FlatVertex vertex : source.vertices) {
        vertex.position = Math::TransformPoint(transform, vertex.position);
        vertex.color.a = static_cast<std::uint8_t>(std::lround(vertex.color.a * alpha));
        target.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : source.indices) {
        target.indices.push_back(first + index);
    }
}

}  // namespace

void CanvasBatcher::Paint(const CanvasContents& contents, const Transform& canvas, Painter& painter) {
    Prepare(contents, canvas);
    Draw(canvas, painter);
}

bool CanvasBatcher::Prepare(const CanvasContents& contents, const Transform& canvas, bool makesPictures) {
    const int atlasGeneration = GlyphAtlas::Instance().Generation();
    Survey(contents, makesPictures);
    if (GlyphAtlas::Instance().Generation() != atlasGeneration) {
        // The atlas filled up on the way, which voids the texts surveyed before that.
        Survey(contents, makesPictures);
    }
    if (_items == _batchedItems) return false;
    Rebuild(canvas);
    return true;
}

void CanvasBatcher::Draw(const Transform& canvas, Painter& painter) const {
    for (const Batch& batch : std::span(_batches).first(_batchCount)) {
        if (batch.state.renderer != nullptr) {
            painter.Draw(*batch.state.renderer, batch.state.clip, canvas.LocalToWorld());
            continue;
        }
        painter.Draw({.vertices = batch.mesh.vertices,
                      .indices = batch.mesh.indices,
                      .material = batch.state.material,
                      .texture = batch.state.texture,
                      .toWorld = canvas.LocalToWorld(),
                      .clip = batch.state.clip});
    }
}

std::optional<std::uint64_t> CanvasBatcher::DrawnDigest(const Transform& canvas) const {
    ByteDigest digest;
    digest.Add(canvas.LocalToWorld());
    for (const Batch& batch : std::span(_batches).first(_batchCount)) {
        const Texture* texture = batch.state.texture;
        if (batch.state.renderer != nullptr || batch.state.material != nullptr ||
            (texture != nullptr && texture->SourceDigest() == 0)) {
            return std::nullopt;
        }
        digest.Add(texture != nullptr ? texture->SourceDigest() : 0);
        if (texture != nullptr) {
            digest.Add(texture->Size());
            digest.Add(texture->Filter());
            digest.Add(texture->Wrap());
        }
        digest.Add(batch.state.clip.has_value());
        digest.Add(batch.state.clip.value_or(Rect{}));
        digest.AddAll(std::span(batch.mesh.vertices));
        digest.AddAll(std::span(batch.mesh.indices));
    }
    return digest.Value();
}

void CanvasBatcher::DropPicturesFromCard() const {
    for (const Batch& batch : std::span(_batches).first(_batchCount)) {
        if (batch.state.texture != nullptr) batch.state.texture->DropFromCard();
    }
}

void CanvasBatcher::PrepareGlyphs(const CanvasContents& contents) {
    _glyphs.clear();
    for (const CanvasContents::Element& element : contents.Elements()) {
        Graphic* graphic = element.graphic;
        if (graphic == nullptr || !graphic->IsMeshOutOfDate() || contents.ScopeOf(element).alpha < kLeastVisibleAlpha ||
            graphic->Alpha() < kLeastVisibleAlpha) {
            continue;
        }
        if (auto* label = dynamic_cast<TextLabel*>(graphic)) label->ListGlyphs(_glyphs);
    }
    if (!_glyphs.empty()) GlyphAtlas::Instance().Prepare(_glyphs);
}

void CanvasBatcher::PreparePictures(const CanvasContents& contents) {
    _pictures.clear();
    ListPicturesToMake(contents, _pictures);
    if (_pictures.empty()) return;
    Texture::MakePixelsTogether(_pictures);
    ReadOpacity(contents, _pictures);
}

void CanvasBatcher::ListPicturesToMake(const CanvasContents& contents, std::vector<const Texture*>& pictures) {
    for (const CanvasContents::Element& element : contents.Elements()) {
        const Graphic* graphic = element.graphic;
        if (graphic == nullptr || contents.ScopeOf(element).alpha < kLeastVisibleAlpha ||
            graphic->Alpha() < kLeastVisibleAlpha) {
            continue;
        }
        // A graphic scaled to nothing has its picture made only while its mesh is to be built, which may read it. Made
        // for a graphic that nothing draws, it would stay in memory, whole, until the graphic is drawn: a shrunken
        // panel's pictures came back into memory as soon as they had left the card for not being drawn.
        if (IsFlattened(*graphic) && !graphic->IsMeshOutOfDate()) continue;
        if (const Texture* picture = graphic->MainTexture(); picture != nullptr && picture->AwaitsPixels()) {
            pictures.push_back(picture);
        }
    }
}

void CanvasBatcher::ReadOpacity(const CanvasContents& contents, std::span<const Texture* const> pictures) {
    // A sprite's opacity is read from the pixels once, and kept. It is read now, while they are in memory, even for a
    // graphic that is not opaque yet: once the card holds them, a graphic that fades in would decode them again.
    for (const CanvasContents::Element& element : contents.Elements()) {
        const auto* image = dynamic_cast<const Image*>(element.graphic);
        if (image != nullptr && image->ShownSprite() &&
            std::ranges::find(pictures, image->MainTexture()) != pictures.end()) {
            image->ShownSprite()->IsOpaqueInside();
        }
    }
}

bool CanvasBatcher::MakePictureAhead(const CanvasContents& contents) {
    const auto visible = [&](const CanvasContents::Element& element) {
        return element.graphic != nullptr && contents.ScopeOf(element).alpha >= kLeastVisibleAlpha &&
               element.graphic->Alpha() >= kLeastVisibleAlpha;
    };
    const Texture* due = nullptr;
    for (const CanvasContents::Element& element : contents.Elements()) {
        const Texture* picture = visible(element) ? element.graphic->MainTexture() : nullptr;
        if (picture != nullptr && picture->AwaitsPixels() &&
            std::ranges::find(_failedAhead, picture) == _failedAhead.end()) {
            due = picture;
            break;
        }
    }
    if (due == nullptr) return false;
    try {
        due->Bytes();
    } catch (...) {
        _failedAhead.push_back(due);
        return true;
    }
    ReadOpacity(contents, std::span(&due, 1));
    // Most pictures of the interface are drawn at half their size or less; a draw that shows one larger sends its
    // first level after all.
    due->SampleFromLevel(Texture::kMostLevelsLeftOff);
    due->Upload();
    return true;
}

void CanvasBatcher::Survey(const CanvasContents& contents, bool makesPictures) {
    PrepareGlyphs(contents);
    if (makesPictures) PreparePictures(contents);
    _items.clear();
    for (const CanvasContents::Element& element : contents.Elements()) {
        const CanvasContents::Scope& scope = contents.ScopeOf(element);
        if (scope.alpha < kLeastVisibleAlpha) continue;
        Graphic* graphic = element.graphic;
        if (element.renderer != nullptr) {
            // A model on a canvas is cut by the masks around it, as its pictures are.
            Item& item = _items.emplace_back();
            item.state.renderer = element.renderer;
            item.state.clip = scope.clip;
        } else if (graphic != nullptr && graphic->Alpha() >= kLeastVisibleAlpha && !graphic->Mesh().indices.empty()) {
            _items.push_back({.state = {graphic->MainTexture(), graphic->DrawMaterial(), nullptr, scope.clip},
                              .graphic = graphic,
                              .meshVersion = graphic->MeshVersion(),
                              .poseVersion = element.rect->WorldVersion(),
                              .alpha = scope.alpha});
        }
    }
}

void CanvasBatcher::Rebuild(const Transform& canvas) {
    _batchedItems = _items;
    _batchCount = 0;
    const Matrix4 worldToCanvas = canvas.WorldToLocal();
    FindOccluders(worldToCanvas);
    for (size_t index = 0; index < _items.size(); ++index) {
        if (_items[index].graphic != nullptr) {
            AddGraphic(index, worldToCanvas);
        } else {
            StartBatch(_items[index].state);
        }
    }
}

void CanvasBatcher::FindOccluders(const Matrix4& worldToCanvas) {
    _occluders.clear();
    for (size_t index = 0; index < _items.size(); ++index) {
        const Item& item = _items[index];
        if (item.graphic == nullptr || item.alpha < 1 || !item.graphic->OpaqueRect()) continue;
        const Matrix4 toCanvas = worldToCanvas * item.graphic->GetTransform().LocalToWorld();
        if (!KeepsFlatRectangles(toCanvas)) continue;
        Rect area = Transformed(*item.graphic->OpaqueRect(), toCanvas);
        if (item.state.clip) area = area.Intersection(*item.state.clip);
        area = Rect::FromMinMax(area.Min() + kOccluderMargin, area.Max() - kOccluderMargin);
        if (!area.IsEmpty()) _occluders.push_back({index, area});
    }
}

void CanvasBatcher::AddGraphic(size_t index, const Matrix4& worldToCanvas) {
    const Item& item = _items[index];
    const Matrix4 toCanvas = worldToCanvas * item.graphic->GetTransform().LocalToWorld();
    const Rect extent = item.graphic->MeshExtent();
    const Bounds bounds = Bounds{Vector3(extent.Min(), 0), Vector3(extent.Max(), 0)}.Transformed(toCanvas);
    Rect area = Rect::FromMinMax(bounds.min, bounds.max);
    if (item.state.clip) area = area.Intersection(*item.state.clip);
    if (area.IsEmpty()) return;

    _covering.clear();
    if (KeepsFlatRectangles(toCanvas)) {
        for (const Occluder& occluder : _occluders) {
            if (occluder.item <= index || !occluder.area.Overlaps(area)) continue;
            if (Inside(area, occluder.area)) return;
            _covering.push_back(occluder.area);
        }
        // The largest first, so that a smaller one inside it cuts nothing more.
        std::ranges::sort(_covering, std::greater{}, [](const Rect& hole) { return hole.width * hole.height; });
    }

    Batch& batch = BatchFor(item.state, area);
    // The whole area, even where it is cut away, so that what it overlapped keeps its order.
    batch.covered.push_back(area);
    if (_covering.empty()) {
        AppendMesh(batch.mesh, item.graphic->Mesh(), toCanvas, item.alpha);
    } else {
        AppendUncovered(batch.mesh, item.graphic->Mesh(), toCanvas, item.alpha);
    }
}

void CanvasBatcher::AppendUncovered(UiMesh& target, const UiMesh& source, const Matrix4& transform, float alpha) {
    const auto place = [&](FlatVertex vertex) {
        vertex.position = Math::TransformPoint(transform, vertex.position);
        vertex.color.a = static_cast<std::uint8_t>(std::lround(vertex.color.a * alpha));
        return vertex;
    };
    size_t first = 0;
    while (first + 3 <= source.indices.size()) {
        std::array<FlatVertex, 4> corners;
        bool isQuad = first + 6 <= source.indices.size() && source.indices[first] + 3 < source.vertices.size();
        if (isQuad) {
            for (std::uint32_t corner = 0; corner < 4; ++corner) {
                corners[corner] = place(source.vertices[source.indices[first] + corner]);
            }
            isQuad = IsPlainQuad(source, first, corners);
        }
        if (!isQuad) {
            // Anything else is drawn as it is.
            const auto base = static_cast<std::uint32_t>(target.vertices.size());
            for (size_t corner = 0; corner < 3; ++corner) {
                target.vertices.push_back(place(source.vertices[source.indices[first + corner]]));
                target.indices.push_back(base + static_cast<std::uint32_t>(corner));
            }
            first += 3;
            continue;
        }
        first += 6;

        const FlatVertex& bottomLeft = corners[0];
        const Rect quad = Rect::FromMinMax(Vector2(bottomLeft.position), Vector2(corners[2].position));
        const Rect uv = Rect::FromMinMax(bottomLeft.uv, corners[2].uv);
        _pieces.assign(1, quad);
        for (const Rect& hole : _covering) {
            if (_pieces.size() > kMostPieces) break;
            if (std::ranges::none_of(_pieces, [&](const Rect& piece) { return piece.Overlaps(hole); })) continue;
            _cut.clear();
            for (const Rect& piece : _pieces) {
                Subtract(piece, hole, _cut);
            }
            _pieces.swap(_cut);
        }
        for (const Rect& piece : _pieces) {
            if (piece.IsEmpty()) continue;
            const Vector2 low = (piece.Min() - quad.Min()) / quad.Size();
            const Vector2 high = (piece.Max() - quad.Min()) / quad.Size();
            const Rect pieceUv = Rect::FromMinMax(uv.Min() + low * uv.Size(), uv.Min() + high * uv.Size());
            const auto base = static_cast<std::uint32_t>(target.vertices.size());
            for (const auto& [position, texel] :
                 {std::pair(piece.Min(), pieceUv.Min()),
                  std::pair(Vector2(piece.x, piece.Max().y), Vector2(pieceUv.x, pieceUv.Max().y)),
                  std::pair(piece.Max(), pieceUv.Max()),
                  std::pair(Vector2(piece.Max().x, piece.y), Vector2(pieceUv.Max().x, pieceUv.y))}) {
                FlatVertex vertex = bottomLeft;
                vertex.position = Vector3(position, bottomLeft.position.z);
                vertex.uv = texel;
                target.vertices.push_back(vertex);
            }
            for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) {
                target.indices.push_back(base + corner);
            }
        }
    }
}

CanvasBatcher::Batch& CanvasBatcher::BatchFor(const DrawState& state, const Rect& area) {
    for (size_t back = 1; back <= std::min(_batchCount, kMostBatchesLookedBack); ++back) {
        Batch& batch = _batches[_batchCount - back];
        if (batch.state == state) return batch;
        const auto overlaps = [&](const Rect& other) { return area.Overlaps(other); };
        if (batch.state.renderer != nullptr || std::ranges::any_of(batch.covered, overlaps)) break;
    }
    return StartBatch(state);
}

CanvasBatcher::Batch& CanvasBatcher::StartBatch(const DrawState& state) {
    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.state = state;
    batch.mesh.Clear();
    batch.covered.clear();
    return batch;
}

}  // namespace Brantel
