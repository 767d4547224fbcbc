#pragma once
// Block selection, the way some data tables start: the mouse marks a block of cells
// (which Ctrl+C copies and over whose first cell Ctrl+V pastes), and a cell opens for
// editing only when the user asks for it: a character typed, F2, or Enter. Enter in an
// open cell stores the value and moves down, as in every table.
//
//     vp::useBlockSelection(grid);
//
// A grid without it keeps its own Enter: move to the cell below.
namespace vp {

class StringGrid;

void useBlockSelection(StringGrid* grid);
bool usesBlockSelection(const StringGrid* grid);

}  // namespace vp
