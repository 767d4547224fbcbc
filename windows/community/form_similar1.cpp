/*
 * Takes four species counts for a pair of samples from the form to the engine's call structure and
 * brings four similarity coefficients back. The constructor ties each field to a member of that
 * structure, so the overrides below deal only with what the bindings leave open: the procedure
 * code, impossible counts, coefficients that come out as 0 / 0, and the text file.
 */
#include "form_similar1.h"

#include <QLabel>

TFormSimilar1::TFormSimilar1(QWidget* parent)
    : EngineWindow("TFormSimilar1", parent) {
  ANum = addInput("ANum", QStringLiteral("Number of species present in both samples"), vp::NumberField::Whole);
  BNum = addInput("BNum", QStringLiteral("Number of species absent in I and present in J samples"),
                  vp::NumberField::Whole);
  C4Num = addInput("C4Num", QStringLiteral("Number of species absent in J and present in I samples"),
                   vp::NumberField::Whole);
  D4Num = addInput("D4Num", QStringLiteral("Number of species absent in both samples"), vp::NumberField::Whole);
  // The four counts start empty, and an empty count is 0, as the help says; the results
  // show "0".
  for (vp::NumberField* f : {ANum, BNum, C4Num, D4Num}) {
    f->clear();
    allowEmpty(f);
  }

  SJNum = resultField("SJNum", 3);
  SSNum = resultField("SSNum", 3);
  SMNum = resultField("SMNum", 3);
  BUBNum = resultField("BUBNum", 3);
  addResultRow(label("LabelSJ", QStringLiteral("Jaccard Coefficient")), {SJNum});
  addResultRow(label("LabelSS", QStringLiteral("Sorensen Coefficient")), {SSNum});
  addResultRow(label("LabelSM", QStringLiteral("Simple Matching Coefficient")), {SMNum});
  addResultRow(label("LabelBUB", QStringLiteral("Baroni-Urbani and Buser Coefficient")), {BUBNum});
  // A row with no result fields: it carries only the reference to the equations.
  addResultRow(label("LabelEq", QStringLiteral("(Eqs. 11.1 - 11.4)"), true), {});

  // Pair each field with its own member: the four coefficients treat B and C4 alike, so swapping
  // those two would not show in the results.
  bindArgument(ANum, &vb::AFFINITY::A);
  bindArgument(BNum, &vb::AFFINITY::B);
  bindArgument(C4Num, &vb::AFFINITY::C4);
  bindArgument(D4Num, &vb::AFFINITY::D4);
  bindResult(SJNum, &vb::AFFINITY::SJ);
  bindResult(SSNum, &vb::AFFINITY::SS);
  bindResult(SMNum, &vb::AFFINITY::SM);
  bindResult(BUBNum, &vb::AFFINITY::BUB);
}

// The counts arrive through the bindings, so only the procedure code is set here and nothing can
// fail.
bool TFormSimilar1::readInput(vb::AFFINITY& call) {
  call.ITYPE = 1;
  return true;
}

vw::Check TFormSimilar1::validateInput(const vb::AFFINITY& call) {
  // Negative counts are refused before the sum is tested. Otherwise 3 and -3 would cancel to a sum
  // of 0 and be reported as no species counted; after these checks the sum is 0 only when all four
  // counts are 0.
  if (call.A < 0)
    return refuse(ANum, QStringLiteral("Number of species present in both samples cannot be a negative value."));
  if (call.B < 0)
    return refuse(BNum,
                  QStringLiteral("Number of species absent in I and present in J samples cannot be a negative value."));
  if (call.C4 < 0)
    return refuse(C4Num,
                  QStringLiteral("Number of species absent in J and present in I samples cannot be a negative value."));
  if (call.D4 < 0)
    return refuse(D4Num, QStringLiteral("Number of species absent in both samples cannot be a negative value."));
  // The simple matching coefficient divides by all the species counted.
  if (call.A + call.B + call.C4 + call.D4 == 0.0f)
    return refuse(ANum, QStringLiteral("No species was counted (a + b + c + d = 0): at least one of the four numbers "
                                       "must be greater than 0."));
  return vw::Check::Valid;
}

// Handles the run that passes validation with only D4 above 0. With a = b = c = 0 and d = 5,
// simple matching is 5 / 5 = 1, while the other three would be 0 / 0.
void TFormSimilar1::showResults(const vb::AFFINITY& call) {
  // Jaccard, Sorensen and Baroni-Urbani divide by the species present in either sample.
  if (call.A + call.B + call.C4 == 0.0f)
    notEstimable({SJNum, SSNum, BUBNum},
                 QStringLiteral("No species is present in either sample (a + b + c = 0), so only the simple matching "
                                "coefficient can be estimated."));
}

// After the title: the procedure (skipped on reading), then the four counts, written as
// whole numbers; a count read with decimals shows as the nearest whole number.
void TFormSimilar1::inputFileLayout(vp::DataLayout& file) {
  fileKindLine(file, QStringLiteral("1\t... Type of data 1=Binary"));
  // The order of these four lines is the file format: changing it would put the counts of saved
  // files into the wrong fields.
  fileWholeAsReal(file, ANum, QStringLiteral("...No. species present in both samples"));
  fileWholeAsReal(file, BNum, QStringLiteral("...No. species absent in I and present in J samples"));
  fileWholeAsReal(file, C4Num, QStringLiteral("...No. species absent in J and present in I samples"));
  fileWholeAsReal(file, D4Num, QStringLiteral("...No. species absent in both samples"));
}
