#pragma once
// One refused input of a window, as data: the changes a user makes (fields typed and
// left, options and list items chosen, blocks pasted into tables, cells typed), the boxes
// "Run Program" then shows, and where the focus ends. `WindowFixture::expectRefused` plays
// a case and checks, besides the boxes and the focus, that a refused run calls no engine
// (no report is written) and leaves every result as it stood, and that a case without
// boxes runs through (a report is written).
//
//     const vw::testing::Refusal kRefused[] = {
//         {"two_species", {}, nullptr, {typed("XNNum", "100"), typed("SNum", "2")}, kSpecies, "SNum"},
//     };
//     class LogSerRefused : public LogSerWindow, public ::testing::WithParamInterface<Refusal> {};
//     TEST_P(LogSerRefused, ChecksInOrder) { expectRefused(GetParam()); }
//     INSTANTIATE_TEST_SUITE_P(Cases, LogSerRefused, ::testing::ValuesIn(kRefused), refusalName);
//
// A window's test whose rows share one shape builds them with a function of its own (the
// values in, a `Refusal` out), so that its table stays one line a case.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "dialogs.h"
#include "procedure_window.h"

namespace vw::testing {

// Message boxes as (kind, text), in the order shown.
using BoxList = std::vector<std::pair<vp::MessageKind, QString>>;

// The boxes a case expects: error boxes given by their texts (an empty text: none), or
// boxes of any kind.
struct Boxes {
  BoxList list;
  Boxes() = default;
  Boxes(const QString& error) {
    if (!error.isEmpty()) list.emplace_back(vp::MessageKind::Error, error);
  }
  Boxes(const char* error) : Boxes(error ? QString::fromUtf8(error) : QString()) {}
  Boxes(const QStringList& errors) {
    for (const QString& t : errors) list.emplace_back(vp::MessageKind::Error, t);
  }
  Boxes(BoxList any) : list(std::move(any)) {}
};

// One change a case makes before the run.
struct Edit {
  static constexpr int kField = -1;        // `object` is a field: `text` typed, then Tab
  static constexpr int kOption = -2;       // `object` is an option group: item `row` chosen
  static constexpr int kList = -3;         // `object` is a drop-down list: item `row` chosen by the user
  static constexpr int kFocus = -4;        // `object` takes the focus
  static constexpr int kCell = -5;         // `object` is a table: `text` typed into cell (`cellCol`, `row`)
  static constexpr int kAct = -6;          // `act` does it (a change no user step above makes)
  static constexpr int kKeyed = -7;        // `object` is a field: `text` typed, the field not left
  static constexpr int kWritten = -8;      // `object` is a field: its text set to `text` (no typing, not left)
  static constexpr int kCellWritten = -9;  // `object` is a table: cell (`cellCol`, `row`) set to `text`
  static constexpr int kLoad = -10;        // "Open Data File" answered with a file of `text` (Latin-1)
  const char* object;
  int col;       // a table's column, or one of the kinds above
  int row;       // a table's row, or the item of an option group or list
  QString text;  // typed, or pasted into the table from (col, row) on
  std::function<void(ProcedureWindow*)> act = {};
  int cellCol = 0;  // kCell: the column typed into
};

// A field typed and left with Tab.
inline Edit typed(const char* field, const QString& text) { return {field, Edit::kField, 0, text}; }
inline Edit typed(const char* field, const char* text) { return typed(field, QString::fromUtf8(text)); }
// A field typed into and not left (no exit check before the run's).
inline Edit keyed(const char* field, const QString& text) { return {field, Edit::kKeyed, 0, text}; }
inline Edit keyed(const char* field, const char* text) { return keyed(field, QString::fromUtf8(text)); }
// A field's text set as a file sets it (no typing, no exit check).
inline Edit written(const char* field, const QString& text) { return {field, Edit::kWritten, 0, text}; }
inline Edit written(const char* field, const char* text) { return written(field, QString::fromUtf8(text)); }
// A table's data cell (col, row) set as a file sets it (no typing check).
inline Edit written(const char* table, int col, int row, const QString& text) {
  Edit e{table, Edit::kCellWritten, row, text};
  e.cellCol = col;
  return e;
}
inline Edit written(const char* table, int col, int row, const char* text) {
  return written(table, col, row, QString::fromUtf8(text));
}
// A data file of the case's own, with `content`, opened with "Open Data File" (no box).
inline Edit loaded(const QByteArray& content) { return {"", Edit::kLoad, 0, QString::fromLatin1(content)}; }
// Item `item` (from 0) of an option group clicked.
inline Edit chosen(const char* group, int item) { return {group, Edit::kOption, item, {}}; }
// Item `item` of a drop-down list chosen by the user.
inline Edit listed(const char* list, int item) { return {list, Edit::kList, item, {}}; }
// `block` pasted into a table from its data cell (col, row) on.
inline Edit pasted(const char* table, int col, int row, const QString& block) { return {table, col, row, block}; }
inline Edit pasted(const char* table, int col, int row, const char* block) {
  return pasted(table, col, row, QString::fromUtf8(block));
}
// `text` typed into a table's data cell (col, row) and committed with Enter.
inline Edit typedCell(const char* table, int col, int row, const QString& text) {
  Edit e{table, Edit::kCell, row, text};
  e.cellCol = col;
  return e;
}
// The widget named takes the focus (where it stands when "Run Program" is clicked).
inline Edit focused(const char* widget) { return {widget, Edit::kFocus, 0, {}}; }
// A change made in code on a `Window` (as a file would make it, without leaving a field).
template <class Window>
Edit done(std::function<void(Window*)> act) {
  Edit e{"", Edit::kAct, 0, {}};
  e.act = [act = std::move(act)](ProcedureWindow* w) { act(static_cast<Window*>(w)); };
  return e;
}

struct Refusal {
  const char* name;
  // The window the case opens and the sample data file it loads first; none (the
  // default): the fixture's window as it opened.
  std::function<ProcedureWindow*()> make = {};
  const char* sample = nullptr;
  std::vector<Edit> edits = {};
  // The boxes at the run; none: the run goes through.
  Boxes boxes = {};
  // The object name of the widget that has the focus after the run; nullptr: not checked.
  const char* focus = nullptr;
  // For a table named by `focus`: its current cell after the run.
  QPoint cell = {-1, -1};
  // The boxes the changes show before the run (an exit check of a field left); nullopt:
  // not checked (a case about the run's checks that passes through those of the exits).
  std::optional<Boxes> whileEditing = Boxes{};

  // The case with one more change after its own.
  Refusal then(Edit e) const {
    Refusal r = *this;
    r.edits.push_back(std::move(e));
    return r;
  }
  // The case whose changes show `boxes` before the run (nullopt: whatever they show).
  Refusal showingWhileEditing(std::optional<Boxes> boxes) const {
    Refusal r = *this;
    r.whileEditing = std::move(boxes);
    return r;
  }
};

// A failure names the case.
inline void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

// A case of a window with the counts-or-frequencies table pair: counts set in the raw
// table and frequencies in the frequency table (as a file sets them, (row, text) each),
// then the data-input code chosen. No message: the run goes through.
inline Refusal countsOrFrequenciesRefusal(const char* name, bool rawMode,
                                          const std::vector<std::pair<int, const char*>>& raw,
                                          const std::vector<std::pair<int, const char*>>& freq,
                                          const QString& message) {
  std::vector<Edit> edits;
  for (const auto& [row, text] : raw) edits.push_back(written("AdvStringGrid1", 1, row, text));
  for (const auto& [row, text] : freq) edits.push_back(written("AdvStringGrid2", 1, row, text));
  edits.push_back(chosen("RadioGroupIDATA", rawMode ? 0 : 1));
  return {name, {}, nullptr, edits, message};
}

// The case's name, for a parameterized suite's test names.
inline std::string refusalName(const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; }

}  // namespace vw::testing
