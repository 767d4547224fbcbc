#pragma once
// The size fields of a procedure window: whole-number fields (the number of samples,
// classes, species ...) with a range, whose value sizes the tables that follow them.
//
//   * Each table that follows a size gets its rows or columns for the size's value while
//     it lies in the range, and its maximum otherwise (the texts of hidden cells are
//     kept): at once, on leaving the field and when a file sets the size.
//   * After its tables, the window hears of the size (`applied`), for whatever else
//     follows it; then, when the size is out of range, its range message (if any).
//   * A data table that follows a size asks for it first: a click into it while the size
//     is out of range shows the size's click message (`clickMessages`).
// An empty message is never shown.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace vp {
class NumberField;
class StringGrid;
}  // namespace vp

namespace vw {

class DataTable;
class ResultTable;

class SizeFields {
 public:
  // Which count of a table a size sets.
  enum class Extent { Rows, Columns };
  // `window` shows the messages; `applied` hears of every size applied, with its value
  // when it lies in its range.
  using Applied = std::function<void(vp::NumberField* size, std::optional<std::int32_t> n)>;
  SizeFields(QWidget* window, Applied applied);

  // `field` becomes a size of range lo..hi with its messages (see addSizeField).
  void add(vp::NumberField* field, int lo, int hi, const QString& rangeMessage, const QString& clickMessage,
           bool warnOnExit);
  bool isSize(const vp::NumberField* field) const;
  // A size as declared: its field and range, and the message that leaving it out of range
  // shows (empty: none).
  struct Declared {
    vp::NumberField* field;
    int lo, hi;
    QString leavingMessage;
  };
  // Every size, in the order declared.
  std::vector<Declared> declared() const;
  // The size's value when it lies in its range; nothing for a field that is no size.
  std::optional<std::int32_t> inRange(const vp::NumberField* field) const;

  // A data table follows `size` by its rows (`setRowsForSize`) or its columns, and asks
  // for it first. Nothing when `size` is no size field.
  void follow(vp::NumberField* size, DataTable* table, Extent extent);
  // A result table follows `size`: N + its extra rows (at most its rows), or its columns;
  // all of them while N is out of range.
  void follow(vp::NumberField* size, ResultTable* table, Extent extent);
  // Any table: its row or column count becomes N + offset, or the maximum + offset while
  // N is out of range; at once and on every change after.
  void follow(vp::NumberField* size, vp::StringGrid* table, Extent extent, int offset);
  // A click into `table` asks for `size` first.
  void asksFirst(vp::NumberField* size, vp::StringGrid* table);

  // The size's tables follow its value, the window hears of it, then its range message
  // when `warn` and it is out of range; true when it is in range (and for a field that is
  // no size).
  bool apply(vp::NumberField* field, bool warn);
  // Every size applied again, without messages (a load undone).
  void reapplyAll();
  // On leaving `field`: its tables follow it; the range message that leaving shows, if
  // any (out of range, a message, and `warnOnExit`).
  std::optional<QString> leave(vp::NumberField* field);
  // Whether a size out of range ends a load: it has a range message.
  bool refusesLoad(const vp::NumberField* field) const;
  // The click messages of the sizes that `table` asks for first and that are out of
  // range, each text once, in the order the sizes were declared.
  QStringList clickMessages(const vp::StringGrid* table) const;

 private:
  struct Size {
    vp::NumberField* field;
    int lo, hi;
    QString rangeMessage, clickMessage;
    bool warnOnExit;
    std::vector<const vp::StringGrid*> asksFirst;
    std::vector<std::function<void(std::optional<std::int32_t>)>> followers;
  };
  Size* find(const vp::NumberField* field);
  const Size* find(const vp::NumberField* field) const;
  std::optional<std::int32_t> inRange(const Size& s) const;

  QWidget* window_;
  Applied applied_;
  std::vector<Size> sizes_;
};

}  // namespace vw
