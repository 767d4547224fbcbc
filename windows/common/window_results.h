#pragma once
// The results a window shows, and their clearing. Every change of what a run would read
// (a field, a table, an option, a load) makes them stale: clearing puts 0 into every result
// field, clears every result table (its `zeroOnClear` rows to "0"), empties the note line
// (result_note.h) and then lets the window clear what is its own (charts, tables it made).
// While a load reads its file the results are held: clearing does nothing, so they go
// when the load has succeeded and stay when it fails.
//
//     WindowResults results(note, [this] { resultsCleared(); });
//     results.add(resultField);      // each result field and result table as declared
//     results.clear();               // on every input change
//     { const WindowResults::Held held(results); ... }   // a load in progress
#include <QString>

#include <functional>
#include <vector>

#include "result_note.h"

namespace vw {

class ResultTable;

class WindowResults {
 public:
  // `cleared`: what the window clears of its own, after the fields, tables and note.
  WindowResults(ResultNote* note, std::function<void()> cleared);

  void add(vp::NumberField* field);
  void add(ResultTable* table);

  // Every result field := 0, every result table cleared, the note emptied, then the
  // window's own; nothing while the results are held.
  void clear();

  // Results that cannot be estimated: the fields (the cells of a result table) show blank
  // and `reason` stands in the note line until the results are cleared.
  void notEstimable(const std::vector<vp::NumberField*>& fields, const QString& reason);
  void notEstimable(vp::StringGrid* table, const std::vector<ResultCell>& cells, const QString& reason);

  // While one lives, clearing does nothing.
  class Held {
   public:
    explicit Held(WindowResults& results) : results_(results), was_(results.held_) { results.held_ = true; }
    ~Held() { results_.held_ = was_; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    WindowResults& results_;
    bool was_;
  };

 private:
  ResultNote* note_;
  std::function<void()> cleared_;
  std::vector<vp::NumberField*> fields_;
  std::vector<ResultTable*> tables_;
  bool held_ = false;
};

}  // namespace vw
