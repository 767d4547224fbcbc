#pragma once
// The controls every procedure window has, made and put into their places of the frame
// (window_frame.h): "Label" and the study title field, the buttons ("Open Data File" and
// "Save Input Data" only for a window with an input file, then "Run Program", "Save
// Output ", "Print", "Help", "Main Menu"), the "Program Output" band and the note line
// under it. The window connects the buttons to its handlers.
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace vp {
class ResultPanel;
class TextField;
}  // namespace vp

namespace vw {

class ResultNote;
class WindowFrame;

struct WindowControls {
  // What the title row and the button row hold.
  struct Design {
    QString studyText;     // the study title field's first text
    QString studyHint;     // its tool tip
    bool studyTitle;       // false: the label and the field are hidden
    int titleLength;       // the longest title typed
    bool inputFile;        // the two input-file buttons
  };

  QLabel* titleLabel = nullptr;
  vp::TextField* title = nullptr;
  QPushButton* open = nullptr;
  QPushButton* saveInput = nullptr;
  QPushButton* run = nullptr;
  QPushButton* save = nullptr;
  QPushButton* print = nullptr;
  QPushButton* help = nullptr;
  QPushButton* mainMenu = nullptr;
  vp::ResultPanel* panel = nullptr;
  ResultNote* note = nullptr;

  // Makes them as children of `window` in the places of `frame`.
  static WindowControls make(QWidget* window, WindowFrame& frame, const Design& design);
};

}  // namespace vw
