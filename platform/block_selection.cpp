#include "block_selection.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include "string_grid.h"

namespace vp {

namespace {

constexpr const char* kObjectName = "vp_block_selection";

// Sits on the grid and turns Enter on a cell that is not being edited into "edit this
// cell"; everything else goes on to the grid.
class BlockSelection : public QObject {
 public:
  explicit BlockSelection(StringGrid* grid) : QObject(grid), grid_(grid) { setObjectName(kObjectName); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != grid_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier ||
        grid_->isEditing())
      return false;
    const QModelIndex current = grid_->currentIndex();
    if (current.isValid()) grid_->edit(current);
    return true;
  }

 private:
  StringGrid* grid_;
};

}  // namespace

void useBlockSelection(StringGrid* grid) {
  if (!grid || usesBlockSelection(grid)) return;
  grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid->installEventFilter(new BlockSelection(grid));
}

bool usesBlockSelection(const StringGrid* grid) {
  return grid && grid->findChild<QObject*>(QString::fromLatin1(kObjectName), Qt::FindDirectChildrenOnly);
}

}  // namespace vp
