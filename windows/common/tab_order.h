#pragma once
// Where Tab goes in a window: through its controls as a reader reads them, whatever the
// order in which they were made (a procedure window makes its buttons before the window
// declares its inputs, so the order of making would take Tab from the title straight to
// "Run Program").
//
//     std::vector<QWidget*> stops = vw::tabStops(titleField);
//     vw::addTabStops(inputLayout, stops);   // then the options, the buttons, ...
//     vw::orderTabs(stops);
#include <vector>

class QLayout;
class QWidget;

namespace vw {

// The widgets inside `w` that Tab stops at, in their own order, after those of `out`:
// `w` itself when it takes the focus by Tab (a field, a table), else its children that do
// (the items of an option group), windows of their own left out.
void addTabStops(QWidget* w, std::vector<QWidget*>& out);
std::vector<QWidget*> tabStops(QWidget* w);
// The same for every widget of `layout` and of the layouts in it, in the layout's order.
void addTabStops(QLayout* layout, std::vector<QWidget*>& out);
std::vector<QWidget*> tabStops(QLayout* layout);
// Tab goes from each stop to the next, in the order given.
void orderTabs(const std::vector<QWidget*>& stops);

}  // namespace vw
