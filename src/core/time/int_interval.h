#pragma once

namespace Brantel {

/// A stretch between two whole numbers.
struct IntInterval {
    /// Negative when the end comes before the start.
    int GetLength() const { return End - Start; }

    int Start = 0;
    int End = 0;
};

}  // namespace Brantel
