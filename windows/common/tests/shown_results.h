#pragma once
// What a window shows as the results of a run, checked against what no result may show,
// for the tests over every window (test_every_field_extreme.cpp):
//     const QStringList faults = vw::testing::faultsShown(*w);   // each "name: what is wrong"
// - every result field and every cell of a result table holds a finite number in its form
//   (the field's or column's decimals, or the exponent form of a value too small for them
//   or too large for the field) or is blank, and a blank field stands with a note line;
//   no "inf", "nan", -0, nor a rounding residue (a value other than 0 below 1E-12);
// - nothing negative where the quantity cannot be (a caption or heading that names a
//   variance, a standard error, a population, a density, a sample size, a proportion, a
//   probability, a frequency), nor a lower limit below its declared bound;
// - no test with fewer than 1 degree of freedom, no probability outside 0 to 1 (the tests
//   and probabilities the window declares, result_checks.h), and no field beside a caption
//   "Degrees of Freedom" or "D.F." that is not declared as a test's.
// Fields the window hides (not the pages of a tab widget) are not looked at.
#include <QRegularExpression>
#include <QStackedWidget>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

#include "data_table.h"
#include "fields.h"
#include "number_format.h"
#include "number_read.h"
#include "procedure_window.h"
#include "result_checks.h"

namespace vw::testing {

// A field or table the window shows: neither it nor a widget around it hidden by the
// window (a page of a tab widget out of view is still shown).
inline bool shownIn(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
    if (qobject_cast<const QStackedWidget*>(w->parentWidget())) continue;
    if (w->isHidden()) return false;
  }
  return true;
}

// A text no result may show: not finite, or a zero with a minus sign.
inline bool nonsense(const QString& text) {
  static const QRegularExpression notFinite(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression minusZero(QStringLiteral("^-0*\\.?0*(E[+-]?\\d+)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
  const QString t = text.trimmed();
  return notFinite.match(t).hasMatch() || minusZero.match(t).hasMatch();
}

// The number a result text shows (thousands separators allowed); nothing for a text that
// is not one.
inline std::optional<double> shownNumber(const QString& text) {
  QString t = text.trimmed();
  t.remove(u',');
  if (t.isEmpty()) return std::nullopt;
  return vp::parseRealNumber(t);
}

// A result text in the form of `decimals` decimals (thousands separators where
// `grouped`), or in the form of a value too small for them (vp::resultForm: at most
// vp::kMostSmallDecimals decimals, or the exponent form).
inline bool inForm(const QString& text, int decimals, bool grouped) {
  static const QRegularExpression exponent(QStringLiteral("^-?\\d(\\.\\d+)?E[+-]\\d{2,3}$"));
  static const QRegularExpression small(QStringLiteral("^-?0\\.\\d{1,%1}$").arg(vp::kMostSmallDecimals));
  const QString t = text.trimmed();
  if (exponent.match(t).hasMatch() || small.match(t).hasMatch()) return true;
  const QString whole = grouped ? QStringLiteral("\\d{1,3}(,\\d{3})*") : QStringLiteral("\\d+");
  const QString fraction = decimals > 0 ? QStringLiteral("\\.\\d{%1}").arg(decimals) : QString();
  return QRegularExpression(QStringLiteral("^-?%1%2$").arg(whole, fraction)).match(t).hasMatch();
}

// A caption or heading that names a quantity that cannot be negative: it begins with a
// variance, a standard error, a population, a density, a sample size, a proportion, a
// probability or a frequency (a heading that only mentions one, "Limits as 2 S.E. of Z",
// does not).
inline bool cannotBeNegative(const QString& caption) {
  static const QRegularExpression words(
      QStringLiteral("^\\W*((estimated|total|expected|observed|sample) )*(variance|standard error|s\\.\\s?e\\.|se\\b|"
                     "population|density|sample size|proportion|probability|frequenc)"),
      QRegularExpression::CaseInsensitiveOption);
  return words.match(caption.simplified()).hasMatch();
}

// A caption of degrees of freedom and nothing else.
inline bool namesDegrees(const QString& caption) {
  static const QRegularExpression words(
      QStringLiteral("^(effective number of )?(degrees? of freedom|d\\.\\s?f\\.)$"), QRegularExpression::CaseInsensitiveOption);
  return words.match(caption.simplified()).hasMatch();
}

// The texts of the labels right before and right after `field` in its row of the result area.
inline QStringList neighbourCaptions(const vp::NumberField* field) {
  QStringList out;
  const QWidget* parent = field->parentWidget();
  if (!parent) return out;
  for (QLayout* layout : parent->findChildren<QLayout*>()) {
    const int at = layout->indexOf(const_cast<vp::NumberField*>(field));
    if (at < 0) continue;
    for (int i : {at - 1, at + 1})
      if (i >= 0 && i < layout->count())
        if (auto* l = qobject_cast<QLabel*>(layout->itemAt(i)->widget())) out << l->text();
  }
  return out;
}

// The headings above column `col` of a result table (its header rows).
inline QString columnHeading(const ResultTable& table, int col) {
  QStringList out;
  for (int r = 0; r < table.design().headerRows; ++r) out << table.cells(col, r);
  return out.join(QLatin1Char(' '));
}

// How the results of a run are looked at.
struct ShownChecks {
  // The run called the engine (a refused run leaves the results cleared, and only their
  // texts are looked at).
  bool ran = true;
  // A value other than 0 below 1E-12 is a rounding residue (not where extreme values typed
  // give results that small).
  bool residues = true;
  // The lower limits, by name, of quantities that may be negative (a Box-Cox lambda, a
  // skewness).
  QStringList unbounded{};
};

inline QStringList faultsShown(const ProcedureWindow& w, const ShownChecks& how = {}) {
  const bool ran = how.ran;
  QStringList out;
  const bool noted = !w.ResultNoteLabel->reasons().isEmpty();
  const ResultChecks& checks = w.resultChecks();
  const auto declared = [](const auto& list, const vp::NumberField* f) {
    return std::find(list.begin(), list.end(), f) != list.end();
  };
  std::vector<const vp::NumberField*> degrees, lowers;
  for (const TestFields& t : checks.tests()) degrees.push_back(t.degrees);
  for (const ResultChecks::Limits& l : checks.limits()) lowers.push_back(l.lower);

  for (vp::NumberField* f : w.findChildren<vp::NumberField*>()) {
    if (!f->isReadOnly()) continue;
    const QString name = f->objectName();
    const QString text = f->text().trimmed();
    if (nonsense(text)) {
      out << name + QStringLiteral(": shows ") + text;
      continue;
    }
    if (!shownIn(f, &w)) continue;
    if (text.isEmpty()) {
      if (!noted) out << name + QStringLiteral(": blank without a note");
      continue;
    }
    const auto v = shownNumber(text);
    if (!v) {
      out << name + QStringLiteral(": not a number: ") + text;
      continue;
    }
    const bool whole = f->kind() == vp::NumberField::Whole;
    if (!inForm(text, whole ? 0 : f->decimals(), false))
      out << name + QStringLiteral(": not in its form (%1 decimals): ").arg(f->decimals()) + text;
    if (how.residues && *v != 0.0 && std::fabs(*v) < 1e-12)
      out << name + QStringLiteral(": a rounding residue: ") + text;
    if (!ran) continue;
    if (*v < 0.0 && cannotBeNegative(f->accessibleName()))
      out << name + QStringLiteral(": negative (%1): ").arg(f->accessibleName()) + text;
    if (declared(degrees, f) && *v < 1.0) out << name + QStringLiteral(": a test with degrees of freedom ") + text;
    bool besideDegrees = false;
    for (const QString& c : neighbourCaptions(f)) besideDegrees = besideDegrees || namesDegrees(c);
    if (!declared(degrees, f) && besideDegrees && *v < 1.0)
      out << name + QStringLiteral(": degrees of freedom below 1 beside no declared test: ") + text;
    if (declared(checks.probabilities(), f) && (*v < 0.0 || *v > 1.0))
      out << name + QStringLiteral(": a probability outside 0 to 1: ") + text;
    if (declared(lowers, f) && *v < 0.0 && !how.unbounded.contains(name)) {
      bool bounded = false;
      for (const ResultChecks::LowerBound& b : checks.lowerBounds()) bounded = bounded || b.limit == f;
      if (!bounded) out << name + QStringLiteral(": a lower limit below 0 with no bound declared: ") + text;
    }
  }

  for (ResultTable* t : w.findChildren<ResultTable*>()) {
    if (!shownIn(t, &w)) continue;
    const ResultTableDesign& design = t->design();
    for (int c = 0; c < t->colCount(); ++c) {
      if (t->isColumnHidden(c)) continue;
      const ResultTableDesign::Col form =
          c < static_cast<int>(design.columns.size()) ? design.columns[static_cast<std::size_t>(c)] : ResultTableDesign::Col{};
      const bool nonNegative = cannotBeNegative(columnHeading(*t, c));
      for (int r = design.headerRows; r < t->rowCount(); ++r) {
        if (t->isRowHidden(r)) continue;
        const QString text = t->cells(c, r).trimmed();
        const QString where = QStringLiteral("%1(%2,%3): ").arg(t->objectName()).arg(c).arg(r);
        if (nonsense(text)) {
          out << where + QStringLiteral("shows ") + text;
          continue;
        }
        const auto v = shownNumber(text);
        if (!v) continue;  // names, "---", blanks
        // "0" is a cleared cell (`zeroOnClear`), in any column.
        // A column of numbers may be written with or without thousands separators.
        if (text != QLatin1String("0") && form.form != ResultTableDesign::Form::General &&
            !inForm(text, form.decimals, form.form == ResultTableDesign::Form::Number) &&
            !inForm(text, form.decimals, false))
          out << where + QStringLiteral("not in its column's form (%1 decimals): ").arg(form.decimals) + text;
        if (how.residues && *v != 0.0 && std::fabs(*v) < 1e-12)
          out << where + QStringLiteral("a rounding residue: ") + text;
        if (ran && *v < 0.0 && nonNegative)
          out << where + QStringLiteral("negative under ") + columnHeading(*t, c) + ": " + text;
      }
    }
  }
  return out;
}

}  // namespace vw::testing
