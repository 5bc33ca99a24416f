/*
 * Chooses the run of numbers a strip shows: all of them if they fit, else a window centred on the
 * current one and pushed back inside the range near either end.
 */
#include "game/levels/zones/StripWindow.h"

#include <algorithm>

namespace game {

std::vector<StripWindow::Cell> StripWindow::Layout(int cellCount, int first, int last, int current) {
    std::vector<Cell> cells(static_cast<std::size_t>(std::max(cellCount, 0)));
    const int count = last - first + 1;
    // Cells past the last number stay Hidden.
    if (count <= cellCount) {
        for (int i = 0; i < count; ++i) {
            cells[static_cast<std::size_t>(i)] = {CellKind::Number, first + i};
        }
        return cells;
    }
    // With 5 cells, numbers 1 to 10 and current 6, start is 4, so the cells hold 4 to 8 and both
    // ends are dots. Current 9 gives 7, clamped to 6, and only the first cell is dots.
    const int start = std::clamp(current - (cellCount - 1) / 2, first, last - cellCount + 1);
    for (int i = 0; i < cellCount; ++i) {
        const int number = start + i;
        const bool cutBefore = i == 0 && start > first;
        const bool cutAfter = i == cellCount - 1 && start + cellCount - 1 < last;
        cells[static_cast<std::size_t>(i)] = {cutBefore || cutAfter ? CellKind::Dots : CellKind::Number,
                                              number};
    }
    return cells;
}

} // namespace game
