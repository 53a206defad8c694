#pragma once

#include "core/maths/vector3i.h"
#include "platform/base/maths.h"

namespace Brantel::Vovezur {

/// The grid that the track is built on. A cell is one lane wide, and lane 0 is centred on x = 0.
namespace WorldConstants {

inline constexpr float CellWidth = 20.0f;
inline constexpr float CellHeight = 14.0f;
inline constexpr float CellDepth = 11.25f;
inline constexpr float HalfCellDepth = CellDepth / 2;
inline constexpr float TotalWidth = 3 * CellWidth;
/// The cells in one boundary slot, along z.
inline constexpr int ChunkBorderCellDepth = 4;
inline constexpr Vector3 CellSize{CellWidth, CellHeight, CellDepth};

inline int GetLanePosition(float worldX) {
    return Math::RoundToInt(worldX / CellWidth);
}

inline Vector3 WorldFromCellPosition(Vector3 cell) {
    return cell * CellSize;
}

inline Vector3 WorldFromCellPositionCentered(Vector3i cell) {
    return WorldFromCellPosition(Vector3i{0, cell.y, cell.z});
}

inline Vector3 CellFromWorldPosition(Vector3 position) {
    return position / CellSize;
}

inline Vector3i CellFromWorldPositionRounded(Vector3 position) {
    const Vector3 cell = CellFromWorldPosition(position);
    return {Math::RoundToInt(cell.x), Math::RoundToInt(cell.y), Math::RoundToInt(cell.z)};
}

/// `position` is the middle of the near bottom edge of the block's leftmost cell.
inline Bounds GetBlockWorldBounds(Vector3 position, Vector3i cells) {
    const Vector3 corner = position + Math::kLeft * (CellWidth / 2);
    return {corner, corner + WorldFromCellPosition(cells)};
}

inline Bounds GetBlockLocalBounds(Vector3i cells) {
    return GetBlockWorldBounds(Math::kZero, cells);
}

}  // namespace WorldConstants

}  // namespace Brantel::Vovezur
