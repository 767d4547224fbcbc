#pragma once
// Multinomial Confidence Limits (CATLIMIT): the counts of 2 to 100 named habitat types (or
// other categories) give each category's proportion with Bailey's and Goodman's
// simultaneous 95 % confidence limits. Input file "MultiCL.in".
#include "CATLIMIT_binding.h"
#include "procedure_window.h"

class TFormMulticl : public vw::EngineWindow<vb::CATLIMIT> {
  Q_OBJECT
 public:
  explicit TFormMulticl(QWidget* parent = nullptr);

  static constexpr int kMaxCategories = vb::CATLIMIT::kMaxCategories;
  // Characters of a name kept in the input file.
  static constexpr int kNameWidth = 24;
  // The name a row has until the user names it: "Type 1" ...
  static QString presetName(int row);

  vp::NumberField* NFNum;             // k, the habitats (2 to 100)
  vw::DataTable* AdvStringGridIn;     // name and count of each habitat
  vw::ResultTable* AdvStringGridOut;  // name, count, proportion, Bailey's and Goodman's limits

 protected:
  void resultsCleared() override;
  bool readInput(vb::CATLIMIT& call) override;
  vw::Check validateInput(const vb::CATLIMIT& call) override;
  void showResults(const vb::CATLIMIT& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void tableChanged(vp::StringGrid* table) override;
  void loadFinished() override;

 private:
  void fitNames();
};
