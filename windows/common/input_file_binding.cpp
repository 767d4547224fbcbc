#include "input_file_binding.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <exception>
#include <limits>
#include <optional>

#include "busy_cursor.h"
#include "cross_table.h"
#include "data_table.h"
#include "dialogs.h"
#include "drop_down_list.h"
#include "failure.h"
#include "fields.h"
#include "folders.h"
#include "grid_model.h"
#include "number_format.h"
#include "number_read.h"
#include "string_grid.h"
#include "option_group.h"
#include "procedure_window.h"
#include "typed_values.h"
#include "window_results.h"
#include "window_snapshot.h"

namespace vw {

namespace {

// Ends a load whose value was refused; its message has been shown.
struct LoadRefused {};

}  // namespace

InputFileBinding::InputFileBinding(ProcedureWindow& window) : w_(window) {}

void InputFileBinding::resetFolders() {
  openFolder_ = vs::GetDataFolder();
  saveFolder_ = vs::GetDefaultFolder();
}

QString InputFileBinding::loadedFieldText(double v, int decimals) { return vp::loadedRealForm(v, decimals); }

// ---- values read --------------------------------------------------------------------------

void InputFileBinding::loadCode(vp::OptionGroup* group, std::int32_t code, const QString& message) {
  if (!group->chooseCode(code)) refuseLoad(message);
}

void InputFileBinding::refuseLoad(const QString& message) {
  vp::showError(&w_, message);
  throw LoadRefused{};
}

void InputFileBinding::refuseFile() {
  vp::showMessage(&w_, vp::incorrectFormatMessage(vs::GetDataFolder()));
  throw LoadRefused{};
}

void InputFileBinding::loadSize(vp::NumberField* field, std::int64_t n, bool refuseOutOfRange) {
  field->setValue(n);
  // A size without a range message, or one whose window takes it as it comes, sizes its
  // tables and lets the load go on.
  if (!w_.sizes().apply(field, refuseOutOfRange) && refuseOutOfRange && w_.sizes().refusesLoad(field))
    throw LoadRefused{};
}

QString InputFileBinding::notWholeMessage(const QString& name, const QString& text) {
  return QStringLiteral("%1 holds %2, which is not a whole number.").arg(name.simplified(), text);
}

std::int64_t InputFileBinding::loadedWhole(const QWidget* field, double v) {
  // "12.0" is 12; "12.5" is no whole number, and rounding it would change the data.
  if (std::trunc(v) != v) refuseLoad(notWholeMessage(fieldCaption(field), vp::exactForm(v)));
  constexpr double kLimit = 9223372036854775807.0;  // 2^63, held to 64 bits
  if (!(v < kLimit)) return std::numeric_limits<std::int64_t>::max();
  if (!(v > -kLimit)) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

QString InputFileBinding::fractionMessage(int row, const QString& text, const QString& column) {
  if (column.isEmpty()) return QStringLiteral("Row %1 holds %2, which is not a whole number.").arg(row).arg(text);
  return QStringLiteral("Row %1 holds %2 in column \"%3\", which is not a whole number.").arg(row).arg(text, column);
}

// ---- items ----------------------------------------------------------------------------

vp::DataLayout& InputFileBinding::named(vp::DataLayout& file, const QWidget* field) {
  // The field's caption as the window shows it, asked when the fraction is read.
  return file.notWhole([this, field](const QString& text) { refuseLoad(notWholeMessage(fieldCaption(field), text)); });
}

vp::DataLayout& InputFileBinding::named(vp::DataLayout& file, const QString& name) {
  return file.notWhole([this, name](const QString& text) { refuseLoad(notWholeMessage(name, text)); });
}

vp::DataLayout& InputFileBinding::size(vp::DataLayout& file, vp::NumberField* size, const QString& comment,
                                       bool refuseOutOfRange) {
  file.integer(
          comment, [size] { return static_cast<qint64>(size->whole()); },
          [this, size, refuseOutOfRange](qint64 n) { loadSize(size, n, refuseOutOfRange); })
      .required();
  return named(file, size);
}

vp::DataLayout& InputFileBinding::code(vp::DataLayout& file, vp::OptionGroup* group, const QString& comment,
                                       const QString& message, std::function<void(std::int32_t)> loaded) {
  return file.code(
      comment, [group] { return qint64{group->code()}; },
      [this, group, message, loaded = std::move(loaded)](qint64 code) {
        // A code beyond 32 bits has no item either.
        const vp::Int32Value c = vp::narrowToInt32(code);
        if (!c.inRange) refuseLoad(message);
        loadCode(group, c.value, message);
        if (loaded) loaded(c.value);
      });
}

vp::DataLayout& InputFileBinding::code(vp::DataLayout& file, vp::OptionGroup* group, const QString& comment) {
  return file.code(
      comment, [group] { return qint64{group->code()}; },
      [this, group](qint64 code) {
        const vp::Int32Value c = vp::narrowToInt32(code);
        if (!c.inRange || !group->chooseCode(c.value)) refuseFile();
      });
}

vp::DataLayout& InputFileBinding::kindLine(vp::DataLayout& file, const QString& line) {
  const qsizetype tab = line.indexOf(u'\t');
  const QString head = tab < 0 ? line : line.left(tab);
  const auto kind = vp::parseWholeNumber(head);
  if (!kind) return file.line(line);
  const qint64 own = *kind;
  // Written as the line stands ("2\t... Type of data 2=Euclidean distance"); read as the
  // code it begins with, which must be this window's own.
  return file
      .code(
          tab < 0 ? QString() : line.mid(tab + 1), [own] { return own; },
          [this, own](qint64 code) {
            if (code != own) refuseFile();
          })
      .writtenAs([line] { return line.left(line.indexOf(u'\t')); });
}

vp::DataLayout& InputFileBinding::list(vp::DataLayout& file, vp::DropDownList* list, const QString& comment) {
  return file.code(
      comment, [list] { return qint64{list->code()}; }, [list](qint64 code) { list->chooseNearest(code); });
}

vp::DataLayout& InputFileBinding::value(vp::DataLayout& file, vp::NumberField* field, const QString& comment,
                                        std::optional<int> writtenDecimals) {
  if (field->kind() == vp::NumberField::Whole) {
    file.integer(
        comment, [field] { return static_cast<qint64>(field->whole()); },
        [field](qint64 v) { field->setValue(static_cast<std::int64_t>(v)); });
    return named(file, field);
  }
  // Shown with the field's decimals where they give the value back, else as read.
  return file.real(
      comment, writtenDecimals.value_or(field->decimals()), [field] { return field->value(); },
      [field](double v) { field->setText(loadedFieldText(v, field->decimals())); });
}

vp::DataLayout& InputFileBinding::wholeAsReal(vp::DataLayout& file, vp::NumberField* field, const QString& comment) {
  return file
      .real(
          comment, 0, [field] { return static_cast<double>(field->whole()); },
          [this, field](double v) {
            if (std::fabs(v) >= 9.2e18) refuseLoad(notWholeMessage(fieldCaption(field), vp::exactForm(v)));
            field->setValue(static_cast<double>(loadedWhole(field, v)));
          })
      .writtenAs([field] { return QString::number(static_cast<qlonglong>(field->whole())); });
}

vp::TableLayout InputFileBinding::table(DataTable* table, std::vector<vp::TableColumn> columns) {
  // The table's whole-number columns: those the file holds as whole numbers and the
  // columns of reals that the table takes as whole numbers. Where there are several, a
  // fraction is named with its column's heading too.
  std::vector<int> whole;
  for (const vp::TableColumn& c : columns) {
    const bool integer = c.kind == vp::TableColumn::Kind::Integer && !c.skipOnRead && c.gridColumn >= 0;
    if (integer || (c.kind == vp::TableColumn::Kind::Real && table->holdsWholeNumbers(c.gridColumn)))
      whole.push_back(c.gridColumn);
  }
  const auto refuseFraction = [this, table, several = whole.size() > 1](int row, int column, const QString& text) {
    refuseLoad(fractionMessage(row, text, several ? vp::plainCellText(table->cells(column, 0)).simplified() : QString()));
  };
  vp::TableLayout t;
  t.setColumns(std::move(columns));
  t.rows = [table] { return qint64{table->dataRows()}; };
  t.maxRows = table->maxRows();
  t.cellText = [table](int row, int column) { return table->cells(column, row); };
  t.cellName = [table](int row, int column) { return table->cellName(column, row); };
  t.notWhole = refuseFraction;
  t.setCellText = [table, refuseFraction](int row, int column, const QString& text) {
    // A whole-number column takes no fraction: rounding it would change the data.
    if (table->holdsWholeNumbers(column) && !vp::parseWholeNumber(text))
      if (const auto v = vp::parseRealNumber(text); v && std::trunc(*v) != *v) refuseFraction(row, column, text);
    table->setCells(column, row, text);
  };
  return t;
}

vp::TableLayout InputFileBinding::table(DataTable* table, bool rowNumberFirst) {
  std::vector<vp::TableColumn> columns;
  if (rowNumberFirst) columns.push_back(vp::TableColumn::rowNumber(-1));
  for (int c = 1; c < table->colCount(); ++c) {
    Q_ASSERT(table->kind(c) != Column::Text);
    columns.push_back(table->kind(c) == Column::Integer ? vp::TableColumn::integer(c) : vp::TableColumn::real(c));
  }
  return this->table(table, std::move(columns));
}

vp::TableLayout InputFileBinding::table(CrossTable* table, int decimals) {
  vp::TableLayout t;
  t.columns = [table, decimals] {
    return vp::TableColumn::run(vp::TableColumn::Kind::Real, table->gridCol(1), table->dataCols(), decimals);
  };
  t.rows = [table] { return qint64{table->dataRows()}; };
  t.maxRows = table->maxRows();
  t.firstGridRow = CrossTable::gridRow(1);
  t.cellText = [table](int row, int column) { return table->cells(column, row); };
  t.cellName = [table](int row, int column) { return table->cellName(column, row); };
  t.setCellText = [table](int row, int column, const QString& text) { table->setCells(column, row, text); };
  return t;
}

vp::DataLayout InputFileBinding::layout() {
  vp::DataLayout file;
  file.title([this] { return w_.FMTEdit->text(); }, [this](const QString& title) { w_.FMTEdit->setText(title); });
  w_.inputFileLayout(file);
  return file;
}

// ---- the flows ------------------------------------------------------------------------

vp::FileRequest InputFileBinding::request(const QString& caption, const QString& filter) const {
  vp::FileRequest request;
  request.caption = caption;
  request.fileName = w_.identity().inputFile;
  request.filters = {filter, QStringLiteral("All files (*)")};
  request.defaultSuffix = QStringLiteral("in");
  return request;
}

void InputFileBinding::open() {
  if (w_.identity().inputFile.isEmpty()) return;
  vp::FileRequest ask = request(QStringLiteral("Open Data File"), QStringLiteral("Data input files (*.in)"));
  ask.initialFolder = openFolder_;
  const auto chosen = vp::askOpenFile(&w_, ask);
  if (!chosen) return;

  QFile in(*chosen);
  if (!in.open(QIODevice::ReadOnly)) {
    vs::showFailure(&w_, QStringLiteral("Cannot open file \"%1\". %2").arg(*chosen, in.errorString()));
    return;
  }
  // The window as it is, to put back whole if the file fails; the results stand while
  // the file is read, and go only when it loaded.
  WindowSnapshot before(w_);
  vp::DataReadResult read;
  bool failed = false;
  // A large file takes a moment: the wait cursor meanwhile, until the window shows what
  // was read.
  std::optional<vp::BusyCursor> busy(std::in_place);
  {
    const WindowResults::Held held(*w_.results_);
    // Every table filled first and repainted once at the end.
    const vp::GridUpdates filling(&w_);
    try {
      const vp::DataLayout file = layout();
      w_.prepareLoad();
      read = vp::readDataFile(in, file);
      if (!read.ok()) {
        failed = true;
        vp::showMessage(&w_, vp::incorrectFormatMessage(vs::GetDataFolder()));
      }
    } catch (const LoadRefused&) {
      failed = true;  // the window's own message has been shown
    } catch (const vp::CellConversionError& e) {
      failed = true;
      w_.conversionFailed(e);
    } catch (const std::exception&) {
      failed = true;
      vp::showMessage(&w_, vp::incorrectFormatMessage(vs::GetDataFolder()));
    }
    if (!failed) w_.loadFinished();
    if (failed) before.restore([this] { w_.sizes().reapplyAll(); });
  }
  if (failed) return;
  // Results never stand beside inputs that did not produce them.
  w_.clearResults();
  vp::showChangesNow();
  busy.reset();
  if (read.missingValues > 0) vp::showWarning(&w_, vp::missingValuesMessage(read.missingValues));
  if (read.rowsCutAt > 0) vp::showWarning(&w_, vp::rowsCutMessage(read.rowsCutAt));
}

void InputFileBinding::save() {
  if (w_.identity().inputFile.isEmpty()) return;
  vp::FileRequest ask = request(QStringLiteral("Save Input Data"), QStringLiteral("Data input file (*.in)"));
  ask.initialFolder = saveFolder_;
  ask.confirmOverwrite = true;
  const auto chosen = vp::askSaveFile(&w_, ask);
  if (!chosen) return;

  // Written to a temporary file first: a failed save leaves an existing file as it was.
  vp::DataWriteResult saved;
  try {
    saved = vp::writeDataFile(*chosen, layout());
  } catch (const vp::CellConversionError& e) {
    // A cell the file keeps in another form (a whole number) that cannot be converted:
    // the conversion error box, nothing saved, the default folder where it was.
    w_.conversionFailed(e);
    return;
  }
  if (!saved.ok) {
    vs::showFailure(&w_, QStringLiteral("Cannot write file \"%1\". %2").arg(*chosen, saved.error));
    return;  // the default folder stays where it was
  }
  saveFolder_ = vs::folderOf(QFileInfo(*chosen).absoluteFilePath());
  vs::SetDefaultFolder(saveFolder_);
}

}  // namespace vw
