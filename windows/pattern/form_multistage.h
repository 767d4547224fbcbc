#pragma once
// Multistage Sampling: the small chooser the menu entry opens. It asks whether the
// primary sampling units are of equal or unequal size and opens the window of that
// design (TFormTwostag1 or TFormTwostag2) through the window table, modally over itself;
// when that window closes the chooser clears its choice and closes too, so the user is
// back at the main window.
#include <QDialog>

class QPushButton;
class QShowEvent;

namespace vp {
class OptionGroup;
}
namespace vs {
class WindowFactories;
}

class TFormMultistage : public QDialog {
  Q_OBJECT
 public:
  // `factories` make the two procedure windows; they outlive the chooser.
  explicit TFormMultistage(const vs::WindowFactories& factories, QWidget* parent = nullptr);

  vp::OptionGroup* RadioGroup1;  // " Primary Sampling Units ": 1 equal, 2 unequal; none at first
  QPushButton* MainMenuBitBtn1;

  void FormShow();
  void RadioGroup1Click();
  void MainMenuBitBtn1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const vs::WindowFactories& factories_;
};
