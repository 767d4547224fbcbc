/*
 * Lets the user pick one of two sampling designs and opens the window for it. A choice in the
 * radio group runs RadioGroup1Click, which turns the code into a window class name, opens that
 * window through the factories and then closes the dialog. FormShow sets the caption and width
 * when the dialog is shown.
 */
#include "form_multistage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "failure.h"
#include "option_group.h"
#include "window_placement.h"
#include "window_registry.h"

TFormMultistage::TFormMultistage(const vs::WindowFactories& factories, QWidget* parent)
    : QDialog(parent), factories_(factories) {
  setObjectName(QStringLiteral("TFormMultistage"));
  // Closing destroys the dialog, so it must be created with new and not used by its creator
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose, true);
  RadioGroup1 = new vp::OptionGroup(QStringLiteral(" Primary Sampling Units "),
                                    {QStringLiteral("Equal Size"), QStringLiteral("Unequal Size")}, {}, -1, this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  MainMenuBitBtn1 = new QPushButton(QStringLiteral("Main Menu"), this);
  MainMenuBitBtn1->setObjectName(QStringLiteral("MainMenuBitBtn1"));
  // Push buttons in a QDialog are auto-default, so Enter could otherwise press this one and close
  // the chooser.
  MainMenuBitBtn1->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RadioGroup1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(MainMenuBitBtn1);
  layout->addLayout(buttons);
  // The window keeps to the layout's size hint, so the minimum width set in FormShow widens the
  // whole dialog.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(RadioGroup1, &vp::OptionGroup::chosen, this, [this] { RadioGroup1Click(); });
  connect(MainMenuBitBtn1, &QPushButton::clicked, this, [this] { MainMenuBitBtn1Click(); });
}

void TFormMultistage::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as on restoring a minimized window,
  // and need no new setup.
  if (!event->spontaneous()) FormShow();
}

void TFormMultistage::FormShow() {
  setWindowTitle(QString::fromUtf8(vs::windowClass(QStringLiteral("TFormMultistage")).title));
  // As wide as the caption needs to show whole in the title bar.
  const QMargins m = layout()->contentsMargins();
  RadioGroup1->setMinimumWidth(vw::WindowPlacement::captionWidth(this) - m.left() - m.right());
  RadioGroup1->button(0)->setFocus();
}

void TFormMultistage::RadioGroup1Click() {
  const QString window = RadioGroup1->code() == 1 ? QStringLiteral("TFormTwostag1") : QStringLiteral("TFormTwostag2");
  // Shown modally over the chooser; released when it closes, or when showing it fails.
  vs::guarded(this, [&] { vs::openWindow(factories_, window, this); });
  // Back at the main window: no choice stands, and no window opens again.
  RadioGroup1->clear();
  close();
}

void TFormMultistage::MainMenuBitBtn1Click() { close(); }
