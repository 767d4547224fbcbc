#pragma once
// Leslie, Chitty and Chitty Test for Marked Animals Equal Catchability (MARKEQ): from the
// marked animals caught and released in 4 to 50 sessions and the table of re-recaptures
// by time of capture and time of last capture, the number of newly marked animals
// released at each time, Z(t), with limits of two standard errors, for times 3 to N - 1.
#include "MARKEQ_binding.h"
#include "method_b_table.h"
#include "procedure_window.h"

class QLabel;

class TFormLeslie : public vw::EngineWindow<vb::MARKEQ> {
  Q_OBJECT
 public:
  explicit TFormLeslie(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* NTIMENum;
  QLabel* NoteLabel;
  vw::DataTable* AdvStringGrid1;    // sessions: re-recaptures caught and released
  vw::MethodBTable* AdvStringGrid2;  // re-recaptures by time of capture and of last capture
  // Results: row t - 1 shows capture time t (two header rows).
  vw::ResultTable* AdvStringGridOut;

 protected:
  void resultsCleared() override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool readInput(vb::MARKEQ& call) override;
  vw::Check validateInput(const vb::MARKEQ& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // The re-recapture and result tables follow the number of sessions (their maxima when
  // it is out of range); the session table follows it through the window base.
  void followSessions();
};
