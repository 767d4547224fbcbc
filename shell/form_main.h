#pragma once
// The main window: the menu of every procedure, the Options and Help menus.
#include <QMainWindow>
#include <QMap>
#include <QString>
#include <QList>

class QAction;
class QMenu;

namespace vs {

class WindowFactories;

class TFormMain : public QMainWindow {
  Q_OBJECT
 public:
  // `factories` creates the procedure windows (the program's own set by default).
  explicit TFormMain(const WindowFactories* factories = nullptr, QWidget* parent = nullptr);
  ~TFormMain() override;

  // The menu actions that open a class: [0] the chapter entry, [1] the "All Programs" entry.
  QList<QAction*> actionsFor(const QString& className) const;
  // The "All Programs" actions in their order.
  const QList<QAction*>& allProgramsActions() const { return allPrograms_; }
  QMenu* allProgramsMenu() const { return allProgramsMenu_; }
  // The two-column list of the "All Programs" menu, made when the menu first opens (its
  // ninety buttons were a good part of the start-up) or when asked for here.
  QWidget* allProgramsList();
  QAction* exitAction() const { return exit1_; }
  QAction* changeDefaultFolderAction() const { return changeDefaultFolder1_; }
  QAction* tipsAction() const { return tips1_; }
  QAction* aboutAction() const { return contact1_; }

  // Handlers (public so that tests can run them as the menu does).
  void Exit1Click();
  void Tips1Click();
  void Contact1Click();
  void ChangeDefaultFolder1Click();
  void openProcedure(const QString& className);

  static QString tipsText();
  static QString aboutText();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void buildMenus();

  const WindowFactories* factories_;
  QMap<QString, QList<QAction*>> actions_;
  QList<QAction*> allPrograms_;
  QMenu* allProgramsMenu_ = nullptr;
  QWidget* allProgramsList_ = nullptr;
  QAction* exit1_ = nullptr;
  QAction* changeDefaultFolder1_ = nullptr;
  QAction* tips1_ = nullptr;
  QAction* contact1_ = nullptr;
};

// The single main window (nullptr before it is created).
TFormMain* FormMain();

}  // namespace vs
