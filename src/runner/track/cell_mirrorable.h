#pragma once

namespace Brantel::Vovezur {

/// A building block that is wider than one cell, which mirroring a chunk must allow for.
class ICellMirrorable {
public:
    virtual ~ICellMirrorable() = default;
    virtual int MirrorCellWidth() const = 0;
};

}  // namespace Brantel::Vovezur
