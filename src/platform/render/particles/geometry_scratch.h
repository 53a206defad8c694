#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"

namespace Brantel {

/// The buffers in which effects assemble their triangles anew for every draw, shared so that their memory is reused.
struct GeometryScratch {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// The one instance, emptied.
    static GeometryScratch& Begin() {
        GeometryScratch& scratch = Instance();
        scratch.vertices.clear();
        scratch.indices.clear();
        return scratch;
    }

    /// Makes room for a shape of up to this size ahead of the draws that need it.
    static void Reserve(std::size_t vertexCount, std::size_t indexCount) {
        GeometryScratch& scratch = Instance();
        scratch.vertices.reserve(vertexCount);
        scratch.indices.reserve(indexCount);
    }

    /// Joins the last four vertices, which are two edges of a strip.
    void CloseQuad() {
        const auto first = static_cast<std::uint32_t>(vertices.size() - 4);
        indices.insert(indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }

private:
    static GeometryScratch& Instance() {
        static GeometryScratch scratch;
        return scratch;
    }
};

}  // namespace Brantel
