#pragma once
// The table of every window class the main menu can open, the factories that create
// them, and the one way every window is opened and shown modally.
//
// A window developer adds a class with one row of the table (window_registry.cpp): its
// class name, menus, caption, help topic, report and input file names. Its constructor
// names only the class (`EngineWindow("TFormPetersen", parent)`) and reads the rest from
// the row. The factory is registered in the registration function of the window's
// chapter folder (windows/<folder>/register_<folder>.cpp):
//
//     void registerPopulationWindows(vs::WindowFactories& factories) {
//       factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
//     }
//
// From then on the menu entries of that class are enabled, and the chapter's test suite
// (windows/common/tests/chapter_window_checks.h) checks the window against its row. A
// window is a QDialog; it is created afresh for every menu choice, shown modally through
// `vs::execModal`, and deleted when it closes, so every opening starts from the window's defaults. A window
// that opens another window (the multistage chooser) uses `vs::openWindow` too.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class QDialog;
class QWidget;

namespace vs {

// One window's identity, the one place it is stated: what the menus show, the caption and
// study title field the window opens with, its help topic, report and input file names
// and the sample files installed for it. A window reads its row by class name
// (vw::ProcedureWindow); the tests of a chapter walk the rows of its folder.
struct WindowClass {
  const char* className;           // "TFormPetersen"
  const char* folder;              // windows/<folder>: population, pattern, community, survival
  const char* chapter;             // chapter menu caption; "" for windows opened by another window
  const char* menuCaption;         // entry in the chapter menu; "" when not in a menu
  // Entry in "All Programs" where it differs from the menu caption; not given, the menu
  // caption (a row read from the table always holds its entry here).
  const char* allProgramsCaption = nullptr;
  const char* helpTopic;           // help topic name; "" when the window has no help
  const char* reportName;          // preset name of "Save Output "; "" when it has none
  const char* title;               // the caption before ",  " and the version
  // Preset name of "Open Data File" and "Save Input Data" ("Schnabel.in"), which is also
  // the window's first sample file; "" when the window has no input file.
  const char* inputFile = "";
  std::vector<const char*> moreSamples = {};  // sample files beside `inputFile` ("NegBinRaw.in")
  const char* studyText = "Study Name";       // the study title field's first text
  const char* studyHint = "Enter a descriptive label for the study.";  // and its tool tip
  const char* waitText = "";  // shown in "Program Output" during the engine call; "": none
  bool studyTitle = true;     // false: no "Label" and study title field (the title is blank)
};

// All 87 classes: the 85 menu entries in chapter-menu order, then the two windows that
// the multistage chooser opens.
const std::vector<WindowClass>& windowClasses();
// The class of that name, or nullptr.
const WindowClass* findWindowClass(const QString& className);
// The class of that name; throws std::invalid_argument for a name that is not in the table.
const WindowClass& windowClass(const QString& className);
// The classes of a folder ("population"), in table order.
std::vector<const WindowClass*> windowClassesIn(const QString& folder);
// The sample data files installed for the class: its input file, then `moreSamples`.
QStringList sampleFiles(const WindowClass& c);
// The thirteen chapter menus, in menu-bar order.
const QStringList& chapterMenus();
// The 85 "All Programs" entries in their order.
const std::vector<const WindowClass*>& allProgramsOrder();
// Entries 1..kAllProgramsFirstColumn form the first column of "All Programs".
inline constexpr int kAllProgramsFirstColumn = 43;

using WindowFactory = std::function<QDialog*(QWidget* parent)>;

class WindowFactories {
 public:
  // Registers the factory of a class of the table (throws std::invalid_argument for a
  // class that is not in the table, so a misspelt name cannot go unnoticed).
  void add(const QString& className, WindowFactory factory);
  // The factory of the class, or nullptr while the class has none.
  const WindowFactory* find(const QString& className) const;
  bool has(const QString& className) const { return find(className) != nullptr; }

 private:
  std::map<QString, WindowFactory> factories_;
};

// The program's factories, filled at start by registerAllWindows.
WindowFactories& windowFactories();

// Registration functions, one per chapter folder (defined in the window libraries).
void registerPopulationWindows(WindowFactories& factories);
void registerPatternWindows(WindowFactories& factories);
void registerCommunityWindows(WindowFactories& factories);
void registerSurvivalWindows(WindowFactories& factories);
// Calls the four above (defined in the verdalis_shell library, which links the windows).
void registerAllWindows(WindowFactories& factories);

// Creates a fresh window of `className` with `factories`, stores it as the class's
// current window, shows it modally with execModal and deletes it when it has closed, or
// when showing it failed (the failure goes on to the caller). Does nothing when the class
// has no factory. The window's object name is its class name.
void openWindow(const WindowFactories& factories, const QString& className, QWidget* parent);
// The window of the class opened last, while it is open.
QDialog* currentWindow(const QString& className);

// Shows `dialog` modally and returns its result. Tests replace the runner so that no
// test waits on a modal window: the runner gets the dialog (already created, not yet
// shown) and must close it (or leave it to be deleted) before it returns.
using ModalRunner = std::function<int(QDialog*)>;
int execModal(QDialog* dialog);
// Installs `runner` (an empty function restores QDialog::exec). Returns the previous one.
ModalRunner setModalRunner(ModalRunner runner);

}  // namespace vs
