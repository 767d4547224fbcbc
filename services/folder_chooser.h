#pragma once
// Options, "Change Default Folder": the folder chooser and what it stores. The main
// window's menu runs it, and so does a run whose default folder cannot be used
// (report_output.h), so the user can mend the folder without leaving a procedure window.
#include <QString>

class QWidget;

namespace vs {

enum class FolderChoice {
  Stored,     // the chosen folder is the default folder now
  Cancelled,  // the user cancelled, or did not want a typed folder created
  Refused,    // the chosen name cannot be a folder (a file, or it could not be created)
};

// Shows the folder chooser, starting at the default folder (at the documents folder when
// the default folder does not exist). A typed folder that does not exist is created after
// the user agrees. The chosen folder is stored with SetDefaultFolder as the chooser gives
// it (a full path without a trailing "/"). A refusal has been explained in an error box.
// Throws vs::Failure when the settings file cannot be written.
FolderChoice ChooseDefaultFolder(QWidget* parent);

}  // namespace vs
