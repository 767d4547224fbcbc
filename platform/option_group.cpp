/*
 * Keeps radio buttons and a code table in step: an item's index is at once its button id and its
 * place in codes_. User clicks and chooseCode both go through choose, which stores the index and
 * then emits the signal. The constructor, reset and clear change the selection without emitting
 * it.
 */
#include "option_group.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vp {

QVector<std::int32_t> sequentialCodes(int n) {
  QVector<std::int32_t> out;
  for (int i = 1; i <= n; ++i) out << i;
  return out;
}

OptionGroup::OptionGroup(const QString& caption, const QStringList& items, const QVector<std::int32_t>& codes,
                         int defaultItem, QWidget* parent)
    : QGroupBox(caption, parent),
      codes_(codes.isEmpty() ? sequentialCodes(static_cast<int>(items.size())) : codes),
      texts_(items),
      buttons_(new QButtonGroup(this)) {
  // A code table shorter than the items would leave items without a code.
  while (codes_.size() < items.size()) codes_ << static_cast<std::int32_t>(codes_.size() + 1);
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    buttons_->addButton(b, i);
    layout->addWidget(b);
  }
  // A negative default means no selection; one past the end falls back to the first item, so 5
  // with three items gives 0.
  default_ = defaultItem < 0 ? -1 : defaultItem < items.size() ? defaultItem : 0;
  select(default_);
  connect(buttons_, &QButtonGroup::idClicked, this, [this](int id) { choose(id); });
}

QString OptionGroup::itemText(int index) const { return button(index) ? texts_.value(index) : QString(); }

// Starts from texts_, not from the button's current text, so a second call with another width
// breaks the lines anew.
void OptionGroup::wrapItems(int width) {
  for (int i = 0; i < texts_.size(); ++i) {
    QRadioButton* b = button(i);
    if (!b) continue;
    const QFontMetrics fm(b->font());
    QString text, line;
    for (const QString& word : texts_[i].split(u' ')) {
      const QString longer = line.isEmpty() ? word : line + u' ' + word;
      if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
        text += line + u'\n';
        line = word;
      } else {
        line = longer;
      }
    }
    b->setText(text + line);
  }
}

QRadioButton* OptionGroup::button(int index) const {
  return qobject_cast<QRadioButton*>(buttons_->button(index));
}

// The code table may be longer than the items, so the search also stops at the last button. For a
// repeated code the first match wins.
std::optional<int> OptionGroup::indexOf(std::int32_t code) const {
  for (int i = 0; i < codes_.size() && i < buttons_->buttons().size(); ++i)
    if (codes_[i] == code) return i;
  return std::nullopt;
}

void OptionGroup::select(int index) {
  if (index < 0) {
    clear();
    return;
  }
  index_ = index;
  if (auto* b = button(index)) b->setChecked(true);
}

bool OptionGroup::choose(int index) {
  if (!button(index)) return false;
  select(index);
  // Emitted after select, so a slot that asks for index() or code() sees the new item.
  emit chosen(code());
  return true;
}

bool OptionGroup::chooseCode(std::int32_t code) {
  const auto index = indexOf(code);
  return index && choose(*index);
}

void OptionGroup::reset() { select(default_); }

void OptionGroup::clear() {
  index_ = -1;
  // An exclusive group keeps one button checked: uncheck them with the rule off.
  buttons_->setExclusive(false);
  for (QAbstractButton* b : buttons_->buttons()) b->setChecked(false);
  buttons_->setExclusive(true);
}

}  // namespace vp
