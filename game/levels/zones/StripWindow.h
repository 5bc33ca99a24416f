#pragma once

#include <vector>

namespace game {

/// The window rule both strips share: which of the numbers first..last a row of cells shows around
/// the current number, with "..." cells at the ends that are cut off.
struct StripWindow {
    enum class CellKind { Hidden, Number, Dots };
    struct Cell {
        CellKind kind = CellKind::Hidden;
        /// The number the cell stands for (also for a dots cell).
        int number = 0;
    };

    static std::vector<Cell> Layout(int cellCount, int first, int last, int current);
};

} // namespace game
