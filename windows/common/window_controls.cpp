/*
 * Builds the common controls in one pass and hands each to its place in the frame: title row,
 * button row, panel row, then the result rows. Adding a widget to a frame layout reparents it to
 * the widget that layout serves, so `window` is only its first parent. The returned struct holds
 * plain pointers, and Qt's parent chain owns the widgets.
 */
#include "window_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "fields.h"
#include "result_note.h"
#include "result_panel.h"
#include "window_frame.h"

namespace vw {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint = QString()) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Inside a dialog a push button is auto-default unless told otherwise, and Enter in a field
  // could then press it.
  b->setAutoDefault(false);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

}  // namespace

WindowControls WindowControls::make(QWidget* window, WindowFrame& frame, const Design& design) {
  WindowControls c;
  c.titleLabel = new QLabel(QStringLiteral("Label"), window);
  c.titleLabel->setObjectName(QStringLiteral("Label1"));
  c.title = new vp::TextField(design.studyText, window);
  c.title->setObjectName(QStringLiteral("FMTEdit"));
  c.title->setTypedLimit(design.titleLength);
  c.title->setToolTip(design.studyHint);
  c.titleLabel->setBuddy(c.title);
  // The caption beside it reads "Label"; a screen reader names the field for what it is.
  c.title->setAccessibleName(QStringLiteral("Study Name"));
  c.titleLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // As wide as the content, but no wider than a whole title (and room for its frame).
  frame.setTitleField(c.titleLabel, c.title, design.titleLength);
  // Hidden rather than left out, so title and titleLabel are never null; the frame's full size
  // ignores a title field that is hidden.
  if (!design.studyTitle) {
    c.titleLabel->hide();
    c.title->hide();
  }

  QHBoxLayout* buttons = frame.buttons();
  // Without an input file, open and saveInput stay null, so callers must test them before
  // connecting.
  if (design.inputFile) {
    c.open = button(window, "OpenBitBtn1", QStringLiteral("Open Data File"),
                    QStringLiteral("Inputs a text tab delimited file."));
    c.saveInput = button(window, "SaveInputBitBtn1", QStringLiteral("Save Input Data"),
                         QStringLiteral("Saves input data to a tab delimited text file."));
    buttons->addWidget(c.open);
    buttons->addWidget(c.saveInput);
  }
  c.run = button(window, "RunBitBtn1", QStringLiteral("Run Program"));
  c.save = button(window, "SaveBitBtn1", QStringLiteral("Save Output "));
  c.print = button(window, "PrintBitBtn1", QStringLiteral("Print"));
  c.help = button(window, "HelpButton", QStringLiteral("Help"));
  c.mainMenu = button(window, "MainMenuBitBtn1", QStringLiteral("Main Menu"));
  for (QPushButton* b : {c.run, c.save, c.print, c.help, c.mainMenu}) buttons->addWidget(b);
  // The stretch takes the spare width, which keeps the buttons together at the left.
  buttons->addStretch(1);

  c.panel = new vp::ResultPanel(window);
  c.panel->setObjectName(QStringLiteral("Panel2"));
  frame.setPanel(c.panel);
  c.note = new ResultNote(window);
  // Added first, so result rows the window appends later stand below the note.
  frame.results()->addWidget(c.note);
  return c;
}

}  // namespace vw
