#include "control_names.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

#include "grid_model.h"
#include "string_grid.h"

namespace vw {

namespace {

// The property that marks a name given here (and renewed when the labels change).
constexpr char kFrameNamed[] = "vwFrameNamed";

// A label's text as words: markup and line breaks read as what they show, and the leader
// dots that run a caption out to its fields ("Shannon's H' .......") not read at all.
QString labelWords(const QLabel* label) {
  QString text = label->text();
  if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
    text = QTextDocumentFragment::fromHtml(text).toPlainText();
  static const QRegularExpression leader(QStringLiteral("\\s*\\.{4,}[\\s.]*$"));
  return text.simplified().remove(leader);
}

// A caption and what it goes on with: "When parameter =" and "n will average" read
// "When parameter, n will average".
QString joined(QString caption, const QString& more) {
  while (caption.endsWith(u'=') || caption.endsWith(u':') || caption.endsWith(u' ')) caption.chop(1);
  return caption + QStringLiteral(", ") + more;
}

// Which end of a pair of limits ("lower to upper") a field is, from the word "to" beside
// it in its row: nothing for a field that is no limit.
QString limitEnd(const QWidget* before, const QWidget* after) {
  const auto isTo = [](const QWidget* w) {
    auto* l = qobject_cast<const QLabel*>(w);
    return l && labelWords(l) == QLatin1String("to");
  };
  if (isTo(after)) return QStringLiteral("lower limit");
  if (isTo(before)) return QStringLiteral("upper limit");
  return {};
}

QWidget* widgetAt(QGridLayout* grid, int row, int col) {
  QLayoutItem* item = col >= 0 && col < grid->columnCount() ? grid->itemAtPosition(row, col) : nullptr;
  return item ? item->widget() : nullptr;
}

QLabel* labelAt(QGridLayout* grid, int row, int col) {
  QLayoutItem* item = grid->itemAtPosition(row, col);
  return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// What a reader sees beside `control` in `layout`, if `control` stands in it.
QString nameIn(QLayout* layout, QWidget* control) {
  const int index = layout->indexOf(control);
  if (index < 0) return {};
  if (auto* form = qobject_cast<QFormLayout*>(layout)) {
    if (auto* l = qobject_cast<QLabel*>(form->labelForField(control))) return labelWords(l);
    return {};
  }
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    int row = 0, col = 0, rows = 0, cols = 0;
    grid->getItemPosition(index, &row, &col, &rows, &cols);
    // Its row's caption, its column's heading, and which limit it is where it stands
    // between limits ("Shannon's H', lower limit"). Without a row caption, the labels
    // stacked right above it head it ("Censored Observations, Group 1").
    QStringList parts;
    QLabel* caption = col > 0 ? labelAt(grid, row, 0) : nullptr;
    if (caption) parts << labelWords(caption);
    QStringList above;
    for (int r = row - 1; !caption && r >= 0; --r) {
      QLabel* l = labelAt(grid, r, col);
      if (!l) break;
      above.prepend(labelWords(l));
    }
    if (above.isEmpty())
      if (QLabel* l = row > 0 ? labelAt(grid, 0, col) : nullptr) above << labelWords(l);
    parts << above;
    parts << limitEnd(widgetAt(grid, row, col - 1), widgetAt(grid, row, col + cols));
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
  }
  // A row of a caption and its fields (a result row): the caption, the first item; a
  // field between limits with the limit it is ("95% Confidence Limits, upper limit"), and
  // any other field after the first with its place ("Chi-squared (2)").
  QWidget* first = layout->itemAt(0) ? layout->itemAt(0)->widget() : nullptr;
  if (!first || first == control || qobject_cast<QLineEdit*>(first)) return {};
  QString caption;
  if (auto* l = qobject_cast<QLabel*>(first)) {
    caption = labelWords(l);
  } else {
    QStringList words;  // a caption made of several labels (a symbol with a subscript)
    for (QLabel* l : first->findChildren<QLabel*>()) words << labelWords(l);
    caption = words.join(QString());
  }
  if (caption.isEmpty()) return {};
  const auto neighbour = [layout](int i) {
    QLayoutItem* item = layout->itemAt(i);
    return item ? item->widget() : nullptr;
  };
  // A caption that only joins the row to the one above ("with ... Degrees of Freedom"):
  // the words after the field name it.
  if (caption == QLatin1String("with"))
    if (auto* l = qobject_cast<QLabel*>(neighbour(index + 1)); l && !labelWords(l).isEmpty()) return labelWords(l);
  if (const QString end = limitEnd(neighbour(index - 1), neighbour(index + 1)); !end.isEmpty())
    return joined(caption, end);
  int place = 1;
  for (int i = 1; i < index; ++i)
    if (qobject_cast<QLineEdit*>(layout->itemAt(i)->widget())) ++place;
  if (place == 1) return caption;
  // After the first field: the words right before it ("n will average"), or its place.
  if (auto* l = qobject_cast<QLabel*>(neighbour(index - 1)); l && l != first && !labelWords(l).isEmpty())
    return joined(caption, labelWords(l));
  return QStringLiteral("%1 (%2)").arg(caption).arg(place);
}

// A table by its headings.
QString tableName(const vp::StringGrid* table) {
  QStringList headings;
  for (int c = 0; c < table->colCount(); ++c) {
    if (table->isColumnHidden(c)) continue;
    const QString h = vp::plainCellText(table->cells(c, 0));
    if (!h.isEmpty()) headings << h;
  }
  return headings.isEmpty() ? QStringLiteral("Table") : QStringLiteral("Table: ") + headings.join(QStringLiteral(", "));
}


// ---- telling controls of one name apart ----------------------------------------------

bool isControl(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const vp::StringGrid*>(w);
}

// The widgets of `item` (a widget, or a layout's widgets however deep).
void widgetsOf(QLayoutItem* item, std::vector<QWidget*>& out) {
  if (QWidget* w = item->widget()) {
    out.push_back(w);
  } else if (QLayout* l = item->layout()) {
    for (int i = 0; i < l->count(); ++i) widgetsOf(l->itemAt(i), out);
  }
}

// Where a control stands: its row (a row of a caption and fields, if it is in one) and
// the place of that row, or of the control itself, in the column that holds it.
struct Place {
  QLayout* row = nullptr;
  QLayout* column = nullptr;
  int index = -1;
};

Place placeOf(const QList<QLayout*>& layouts, QWidget* control) {
  Place p;
  QLayout* holder = nullptr;
  for (QLayout* l : layouts)
    if (l->indexOf(control) >= 0) holder = l;
  if (!holder) return p;
  auto* box = qobject_cast<QBoxLayout*>(holder);
  if (!box || box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop) {
    p.column = holder;
    p.index = holder->indexOf(control);
    return p;
  }
  p.row = holder;
  for (QLayout* l : layouts)
    for (int i = 0; i < l->count(); ++i)
      if (l->itemAt(i)->layout() == holder) {
        p.column = l;
        p.index = i;
      }
  return p;
}

// The heading of the section `control` lies in: the nearest caption above it in its column
// with no control beside it, else the title of its result page or its group.
// A caption row: a row of a column that holds labels and no control.
bool isCaptionRow(QLayout* column, int i) {
  // In a form only a row across the form is one; the others are fields with their labels.
  if (auto* form = qobject_cast<QFormLayout*>(column)) {
    int row = 0;
    QFormLayout::ItemRole role = QFormLayout::LabelRole;
    form->getItemPosition(i, &row, &role);
    if (role != QFormLayout::SpanningRole) return false;
  }
  std::vector<QWidget*> widgets;
  widgetsOf(column->itemAt(i), widgets);
  return !std::any_of(widgets.begin(), widgets.end(), isControl);
}

// The words of the first shown label of item `i` of `column`.
QString captionAt(QLayout* column, int i) {
  std::vector<QWidget*> widgets;
  widgetsOf(column->itemAt(i), widgets);
  for (QWidget* w : widgets)
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->isHidden() && !labelWords(l).isEmpty()) return labelWords(l);
  return {};
}

QString sectionOf(const Place& p, QWidget* control) {
  for (int i = p.index - 1; p.column && i >= 0; --i)
    if (isCaptionRow(p.column, i))
      if (const QString caption = captionAt(p.column, i); !caption.isEmpty()) return caption;
  for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget()) {
    if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().simplified().isEmpty())
      return group->title().simplified();
    if (auto* pages = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        pages && qobject_cast<QStackedWidget*>(w->parentWidget()))
      return pages->tabText(pages->indexOf(w)).simplified();
  }
  return {};
}

// The other words of `control`'s row: neither its caption nor the words between limits.
QString rowWordsOf(const Place& p) {
  if (!p.row) return {};
  QStringList words;
  for (int i = 1; i < p.row->count(); ++i)
    if (auto* l = qobject_cast<QLabel*>(p.row->itemAt(i)->widget())) {
      const QString w = labelWords(l);
      if (!w.isEmpty() && w != QLatin1String("to") && w != QLatin1String("(") && w != QLatin1String(")")) words << w;
    }
  return words.join(u' ');
}

// The result the row of `control` follows: the name of the first control in the nearest
// row above it that holds one and is not itself told apart by what it follows (a row of
// degrees of freedom between a test and its probability), within its section.
QString resultAbove(const Place& p, const QHash<QWidget*, QString>& names, const QSet<QWidget*>& followers) {
  for (int i = p.index - 1; p.column && i >= 0; --i) {
    if (isCaptionRow(p.column, i) && !captionAt(p.column, i).isEmpty()) return {};  // its section begins
    std::vector<QWidget*> widgets;
    widgetsOf(p.column->itemAt(i), widgets);
    const auto first = std::find_if(widgets.begin(), widgets.end(), [&](QWidget* w) { return names.contains(w); });
    if (first == widgets.end() || followers.contains(*first)) continue;
    return names.value(*first);
  }
  return {};
}

// Controls that share a name, each with its place in reading order.
std::map<QString, std::vector<QWidget*>> sharedNames(const std::vector<QWidget*>& order,
                                                     const QHash<QWidget*, QString>& names) {
  std::map<QString, std::vector<QWidget*>> byName;
  for (QWidget* w : order)
    if (names.contains(w)) byName[names.value(w)].push_back(w);
  for (auto it = byName.begin(); it != byName.end();) it = it->second.size() > 1 ? std::next(it) : byName.erase(it);
  return byName;
}

// What tells a control from others of its name.
struct Told {
  QString base;     // the name from what stands beside it
  QString section;  // the heading of its section
  QString words;    // the other words of its row
  QString above;    // the result its row follows
  QString name() const {
    QString prefix = above.isEmpty() ? section : above;
    while (prefix.endsWith(u':') || prefix.endsWith(u' ')) prefix.chop(1);
    return (prefix.isEmpty() ? QString() : prefix + QStringLiteral(": ")) + base +
           (words.isEmpty() ? QString() : u' ' + words);
  }
};

// Tells apart the controls that share a name (see control_names.h); a control its window
// named keeps its name.
void tellApart(QWidget* content, const QList<QLayout*>& layouts, QHash<QWidget*, QString>& names) {
  std::vector<QWidget*> order;  // reading order: as made
  for (QWidget* w : content->findChildren<QWidget*>())
    if (names.contains(w)) order.push_back(w);
  const auto renamable = [](QWidget* w) { return w->accessibleName().isEmpty() || w->property(kFrameNamed).toBool(); };
  QHash<QWidget*, Told> told;
  for (QWidget* w : order) told.insert(w, Told{names.value(w), {}, {}, {}});
  enum Step { Section, RowWords, Above };
  for (const Step step : {Section, RowWords, Above}) {
    const auto shared = sharedNames(order, names);
    QSet<QWidget*> followers;
    for (const auto& [name, controls] : shared) followers.unite(QSet<QWidget*>(controls.begin(), controls.end()));
    QHash<QWidget*, QString> said;
    for (const auto& [name, controls] : shared) {
      QSet<QString> distinct;
      for (QWidget* w : controls) {
        const Place p = placeOf(layouts, w);
        const QString t = step == Section    ? sectionOf(p, w)
                          : step == RowWords ? rowWordsOf(p)
                                             : resultAbove(p, names, followers);
        said.insert(w, t);
        distinct.insert(t);
      }
      if (distinct.size() < 2) {  // all the same: tells nothing
        for (QWidget* w : controls) said.remove(w);
      }
    }
    for (auto it = said.cbegin(); it != said.cend(); ++it) {
      if (it.value().isEmpty() || !renamable(it.key())) continue;
      Told& t = told[it.key()];
      (step == Section ? t.section : step == RowWords ? t.words : t.above) = it.value();
      names[it.key()] = t.name();
    }
  }
  // Still shared: the second and those after it by their place.
  for (const auto& [name, shared] : sharedNames(order, names))
    for (std::size_t i = 1; i < shared.size(); ++i)
      if (renamable(shared[i])) names[shared[i]] = QStringLiteral("%1 (%2)").arg(name).arg(i + 1);
}

}  // namespace

void nameControls(QWidget* content) {
  std::vector<QWidget*> controls;
  for (QWidget* w : content->findChildren<QWidget*>()) {
    if (!(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<vp::StringGrid*>(w))) continue;
    if (qobject_cast<QComboBox*>(w->parentWidget())) continue;  // a list's own line
    controls.push_back(w);
  }
  if (controls.empty()) return;
  QHash<QWidget*, QString> names;  // every control's name, its window's where it gave one
  for (QWidget* w : controls)
    if (!w->accessibleName().isEmpty() && !w->property(kFrameNamed).toBool()) names.insert(w, w->accessibleName());
  QHash<QWidget*, QString> buddies;
  for (QLabel* l : content->findChildren<QLabel*>())
    if (l->buddy()) buddies.insert(l->buddy(), labelWords(l));
  const QList<QLayout*> layouts = content->findChildren<QLayout*>();
  for (QWidget* w : controls) {
    if (names.contains(w)) continue;  // named by its window
    QString name = buddies.value(w);
    for (QLayout* layout : layouts) {
      if (!name.isEmpty()) break;
      name = nameIn(layout, w);
    }
    if (name.isEmpty())
      if (auto* table = qobject_cast<vp::StringGrid*>(w)) name = tableName(table);
    if (!name.isEmpty()) names.insert(w, name);
  }
  tellApart(content, layouts, names);
  for (auto it = names.cbegin(); it != names.cend(); ++it) {
    if (!it.key()->property(kFrameNamed).toBool() && !it.key()->accessibleName().isEmpty()) continue;  // its window's
    if (it.key()->accessibleName() != it.value()) it.key()->setAccessibleName(it.value());
    it.key()->setProperty(kFrameNamed, true);
  }
}

}  // namespace vw
