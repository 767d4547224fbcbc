#pragma once
// The input file of a procedure window: its items bound to the window's controls, and the
// "Open Data File" and "Save Input Data" flows that run from them.
//
// The window declares its file once (`ProcedureWindow::inputFileLayout`, with the
// `file...` helpers, which call the binding); the binding reads and writes it:
//   * "Open Data File" takes the window as it is (WindowSnapshot) and reads into its
//     controls in file order. A load that fails anywhere (a value that is not a number of
//     its kind, a line with more or fewer values than the layout gives it, a size, code or
//     count the window refuses, a code of another window's file) shows its message and
//     puts the window back exactly as it was before the click, results included.
//   * A load that succeeds clears the results, then warns where the file ended before
//     values the layout needed (each read as 0) and where an open-ended table held more
//     rows than it takes.
//   * A file that holds no value, or ends before a size or a code that values follow (an
//     empty file, blank lines, a title alone, a file cut before a size), is refused as a
//     file of another layout: a size read as 0 would bring a message about a value the
//     file never held. A file that ends after them (in a table, among the values after
//     the last size or code, before a trailing confidence code) loads with the warning.
//   * Loaded reals are shown in their column's or field's form where that form gives the
//     value back, else as read (the exact form, every digit), so the run and the next save
//     use the file's values; a whole-number column of a table (one the file holds as
//     whole numbers, or one of reals that the table takes as whole numbers) refuses a
//     value with a fraction, naming its row, and its column where the table has several;
//     a whole-number field or size of the file refuses one naming the field by its caption
//     ("Number of quadrats holds 5.5, which is not a whole number."). A whole number
//     written with a point ("12.0") is that number.
//   * "Save Input Data" writes through a temporary file, then moves the default folder to
//     the file's folder; a failed save changes neither.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data_file.h"

class QWidget;

namespace vp {
class DropDownList;
class NumberField;
class OptionGroup;
struct FileRequest;
}  // namespace vp

namespace vw {

class CrossTable;
class DataTable;
class ProcedureWindow;

class InputFileBinding {
 public:
  explicit InputFileBinding(ProcedureWindow& window);

  // The dialogs' folders at the window's show: the sample files' folder to open, the
  // default folder to save.
  void resetFolders();
  // "Open Data File" and "Save Input Data".
  void open();
  void save();
  // The whole file: the study title, then the window's layout.
  vp::DataLayout layout();

  // ---- items (the window's `file...` helpers) ----
  vp::DataLayout& size(vp::DataLayout& file, vp::NumberField* size, const QString& comment, bool refuseOutOfRange);
  vp::DataLayout& code(vp::DataLayout& file, vp::OptionGroup* group, const QString& comment, const QString& message,
                       std::function<void(std::int32_t)> loaded);
  vp::DataLayout& code(vp::DataLayout& file, vp::OptionGroup* group, const QString& comment);
  vp::DataLayout& kindLine(vp::DataLayout& file, const QString& line);
  vp::DataLayout& list(vp::DataLayout& file, vp::DropDownList* list, const QString& comment);
  vp::DataLayout& value(vp::DataLayout& file, vp::NumberField* field, const QString& comment,
                        std::optional<int> writtenDecimals = std::nullopt);
  vp::DataLayout& wholeAsReal(vp::DataLayout& file, vp::NumberField* field, const QString& comment);
  // The whole number declared last (an item of the window's own) names `field` by its
  // caption when the file holds it with a fraction, and ends the load.
  vp::DataLayout& named(vp::DataLayout& file, const QWidget* field);
  vp::DataLayout& named(vp::DataLayout& file, const QString& name);
  vp::TableLayout table(DataTable* table, std::vector<vp::TableColumn> columns);
  vp::TableLayout table(DataTable* table, bool rowNumberFirst);
  vp::TableLayout table(CrossTable* table, int decimals);

  // ---- values read ----
  void loadSize(vp::NumberField* size, std::int64_t n, bool refuseOutOfRange);
  void loadCode(vp::OptionGroup* group, std::int32_t code, const QString& message);
  [[noreturn]] void refuseLoad(const QString& message);
  [[noreturn]] void refuseFile();
  // A whole number read as a real for `field`: refused naming the field when it has a
  // fraction (the load ends), else the value, held to 64 bits.
  std::int64_t loadedWhole(const QWidget* field, double v);

  // The text a loaded real shows in a field with `decimals`: the field's form where it
  // gives the value back, else the exact form (every digit read).
  static QString loadedFieldText(double v, int decimals);
  // The message of a loaded value with a fraction in a whole-number column of a table:
  // "Row 1 holds 5.5, which is not a whole number.", with the column's heading where the
  // table has several such columns.
  static QString fractionMessage(int row, const QString& text, const QString& column = QString());
  // The message of a whole-number field or size of a file that holds a fraction:
  // "Number of quadrats holds 5.5, which is not a whole number."
  static QString notWholeMessage(const QString& name, const QString& text);

 private:
  vp::FileRequest request(const QString& caption, const QString& filter) const;

  ProcedureWindow& w_;
  QString openFolder_;
  QString saveFolder_;
};

}  // namespace vw
