/*
 * Parses a binary glTF model from memory and turns its accessors into plain arrays. A read passes
 * through three layers: ReadView() checks a buffer view against its buffer, ReadNumbers() checks
 * the accessor against that view and widens each component to double, and the public readers
 * regroup the flat numbers. Ranges are therefore checked on reading, not in the constructor.
 * Images stay encoded, and ReadImage() returns a view into _document that is valid only as long as
 * this object keeps its buffers.
 */
#include "platform/render/loading/gltf_file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/base/errors.h"

namespace Brantel {

namespace {

constexpr std::size_t kMatrixComponents = 16;

template <class T>
double ReadAs(const char* bytes, bool normalized) {
    T value;
    // The bytes may have any alignment, so they are copied instead of being read through a cast
    // pointer.
    std::memcpy(&value, bytes, sizeof value);
    if (!std::is_integral_v<T> || !normalized) return value;
    // Signed types reach one step further down than up: an int8 of -128 gives -128 / 127 = -1.008,
    // which is raised to -1. An unsigned byte of 255 gives exactly 1.
    return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

double ReadComponent(const char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return ReadAs<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadAs<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return ReadAs<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadAs<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadAs<std::uint32_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadAs<float>(bytes, false);
        default:
            throw InvalidDataException("An accessor has an unknown component type.");
    }
}

std::size_t ComponentCount(const tinygltf::Accessor& accessor) {
    const int count = tinygltf::GetNumComponentsInType(accessor.type);
    // tinygltf answers -1 for an unknown type, which would become a huge size once converted to
    // std::size_t.
    if (count <= 0) throw InvalidDataException("An accessor has an unknown type.");
    return count;
}

/// Images are decoded later, and only those that are used.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // True reports success, so parsing goes on. The encoded bytes stay reachable through the
    // image's buffer view.
    return true;
}

/// A model is one file: whatever it says lies beside it does not exist.
tinygltf::FsCallbacks NoFileSystem() {
    tinygltf::FsCallbacks callbacks{};
    callbacks.FileExists = [](const std::string&, void*) { return false; };
    callbacks.ExpandFilePath = [](const std::string& path, void*) { return path; };
    callbacks.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) {
        return false;
    };
    return callbacks;
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes, std::string source) : _source(std::move(source)) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&SkipImage, nullptr);
    parser.SetFsCallbacks(NoFileSystem());
    // Keeps extras as JSON text, the form that ReadExtras() takes.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!parser.LoadBinaryFromMemory(&_document, &error, &warning, data, CheckedCast<unsigned>(bytes.size()))) {
        throw InvalidDataException("The model cannot be read: " + error);
    }
}

std::vector<Vector4> GltfFile::ReadVectors(int accessor, Vector4 rest) const {
    const tinygltf::Accessor& source = At(_document.accessors, accessor);
    const std::size_t components = ComponentCount(source);
    // More than four components would be written past the end of a Vector4.
    if (components > 4) throw InvalidDataException("An accessor holds matrices where vectors belong.");

    // Must come before the allocation below, since it proves that the data really holds
    // source.count elements.
    const std::vector<double> numbers = ReadNumbers(source);
    std::vector<Vector4> vectors(source.count, rest);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // With three components, number 7 goes to vector 7 / 3 = 2, component 7 % 3 = 1, and each
        // w keeps its value from `rest`.
        vectors[i / components][static_cast<int>(i % components)] = static_cast<float>(numbers[i]);
    }
    return vectors;
}

std::vector<Matrix4> GltfFile::ReadMatrices(int accessor) const {
    const std::vector<double> numbers = ReadNumbers(At(_document.accessors, accessor));
    // Numbers beyond the last full sixteen are dropped: 40 numbers make two matrices.
    std::vector<Matrix4> matrices(numbers.size() / kMatrixComponents);
    for (std::size_t i = 0; i < matrices.size() * kMatrixComponents; ++i) {
        // Both glTF and glm store columns first. Number 22 goes to matrix 1, column 22 / 4 % 4 =
        // 1, row 22 % 4 = 2.
        matrices[i / kMatrixComponents][i / 4 % 4][i % 4] = static_cast<float>(numbers[i]);
    }
    return matrices;
}

std::vector<std::uint32_t> GltfFile::ReadIndices(int accessor) const {
    const std::vector<double> numbers = ReadNumbers(At(_document.accessors, accessor));
    std::vector<std::uint32_t> indices(numbers.size());
    // A double holds every 32-bit integer exactly, so indices lose nothing on the way through
    // ReadNumbers().
    std::ranges::transform(numbers, indices.begin(), &SaturatingCast<std::uint32_t, double>);
    return indices;
}

std::string_view GltfFile::ReadImage(int image) const {
    return ReadView(At(_document.images, image).bufferView);
}

ContentNode GltfFile::ReadExtras(const std::string& json) const {
    // Only the first character is checked. Missing extras, and values such as arrays or numbers,
    // all become an empty map.
    return ContentNode::Parse(json.starts_with('{') ? json : "{}", _source);
}

std::string GltfFile::NodeName(int node) const {
    const std::string& name = At(_document.nodes, node).name;
    return name.empty() ? fmt::format("node{}", node) : name;
}

std::vector<double> GltfFile::ReadNumbers(const tinygltf::Accessor& accessor) const {
    if (accessor.sparse.isSparse) throw InvalidDataException("Sparse accessors are not supported.");
    const std::string_view view = ReadView(accessor.bufferView);
    const std::size_t components = ComponentCount(accessor);
    // tinygltf answers -1 for an unknown component type. Raising it to 1 keeps the sizes below
    // usable until ReadComponent() throws.
    const std::size_t componentSize = std::max(tinygltf::GetComponentSizeInBytes(accessor.componentType), 1);
    const std::size_t elementSize = components * componentSize;
    // A stride of 0 means tightly packed. Three floats then step by 12 bytes, while a stride of 32
    // stays 32. ReadView() has already checked the index used here.
    const std::size_t stride = std::max(_document.bufferViews[accessor.bufferView].byteStride, elementSize);
    // Has to precede the range check, where count - 1 would wrap around for an empty accessor.
    if (accessor.count == 0) return {};

    const bool firstFits = accessor.byteOffset <= view.size() && elementSize <= view.size() - accessor.byteOffset;
    // Subtracts and divides because multiplying count by stride could overflow. The last element
    // needs only its own size, not a full stride. With a view of 100 bytes, offset 4, elements of
    // 12 and stride 32, (100 - 4 - 12) / 32 = 2, so three elements fit: the third ends at byte 80,
    // a fourth would end at 112.
    if (!firstFits || accessor.count - 1 > (view.size() - accessor.byteOffset - elementSize) / stride) {
        throw InvalidDataException("An accessor reaches past its buffer view.");
    }

    std::vector<double> numbers;
    // The check above bounds this by the view's size in bytes, as each component takes at least
    // one.
    numbers.reserve(accessor.count * components);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        const char* bytes = view.data() + accessor.byteOffset + element * stride;
        for (std::size_t component = 0; component < components; ++component) {
            numbers.push_back(ReadComponent(bytes + component * componentSize, accessor));
        }
    }
    return numbers;
}

std::string_view GltfFile::ReadView(int bufferView) const {
    const tinygltf::BufferView& view = At(_document.bufferViews, bufferView);
    const std::vector<unsigned char>& buffer = At(_document.buffers, view.buffer).data;
    // The first test keeps the subtraction in the second from wrapping around; adding offset and
    // length instead could overflow.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        throw InvalidDataException("A buffer view reaches past its buffer.");
    }
    return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

}  // namespace Brantel
