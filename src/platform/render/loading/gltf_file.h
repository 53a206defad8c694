#pragma once

// Only for the model loader's own sources.
#include <tiny_gltf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/content_node.h"
#include "platform/base/maths.h"

namespace Brantel {

/// A parsed binary glTF file, whose buffers are read with every range checked. Faults throw `InvalidDataException`, and
/// bad indexes `IndexOutOfRangeException`.
class GltfFile {
public:
    GltfFile(std::string_view bytes, std::string source);

    const tinygltf::Model& Document() const { return _document; }

    /// Elements of up to four components, as floats. Those that an element lacks are taken from `rest`.
    std::vector<Vector4> ReadVectors(int accessor, Vector4 rest = {}) const;
    std::vector<Matrix4> ReadMatrices(int accessor) const;
    std::vector<std::uint32_t> ReadIndices(int accessor) const;
    /// The bytes of an embedded image.
    std::string_view ReadImage(int image) const;
    /// An "extras" value as a map; empty where there is none.
    ContentNode ReadExtras(const std::string& json) const;

    /// Never empty.
    std::string NodeName(int node) const;

private:
    /// All components of all elements, one after another.
    std::vector<double> ReadNumbers(const tinygltf::Accessor& accessor) const;
    std::string_view ReadView(int bufferView) const;

    tinygltf::Model _document;
    std::string _source;
};

/// glTF is right-handed. These mirror its x axis.
namespace GltfAxes {

inline Vector3 ToPoint(Vector4 point) {
    return {-point.x, point.y, point.z};
}

/// Both are x, y, z, w.
inline Vector4 ToRotation(Vector4 rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

inline Matrix4 ToMatrix(const Matrix4& matrix) {
    Matrix4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

}  // namespace GltfAxes

}  // namespace Brantel
