#pragma once
// The table of every window class the main menu can open, the factories that create
// them, and the one way every window is opened and shown modally.
//
// A window developer adds a class by registering its factory in the registration
// function of the window's chapter folder (windows/<folder>/register_<folder>.cpp):
//
//     void registerPopulationWindows(vs::WindowFactories& factories) {
//       factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
//     }
//
// From then on the menu entries of that class are enabled. A window is a QDialog; it is
// created afresh for every menu choice, shown modally through `vs::execModal`, and
// deleted when it closes, so every opening starts from the window's defaults. A window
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

struct WindowClass {
  const char* className;           // "TFormPetersen"
  const char* folder;              // windows/<folder>: population, pattern, community, survival
  const char* chapter;             // chapter menu caption; "" for windows opened by another window
  const char* menuCaption;         // entry in the chapter menu; "" when not in a menu
  const char* allProgramsCaption;  // entry in "All Programs"; "" when not in a menu
  const char* helpTopic;           // help topic name; "" when the window has no help
  const char* reportName;          // preset name of "Save Output "; "" when it has none
};

// All 87 classes: the 85 menu entries in chapter-menu order, then the two windows that
// the multistage chooser opens.
const std::vector<WindowClass>& windowClasses();
// The class of that name, or nullptr.
const WindowClass* findWindowClass(const QString& className);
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
