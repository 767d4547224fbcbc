#include "sample_size_window.h"

#include <QFormLayout>
#include <QLabel>

#include <algorithm>

#include "dialogs.h"

vp::NumberField* SampleSizeWindow::addField(const char* name, const char* labelName, const QString& text,
                                            int decimals, QLabel** labelOut) {
  vp::NumberField* field = inputField(name, vp::NumberField::Decimal, decimals);
  QLabel* l = label(labelName, vp::lineBreaks(text));
  l->setBuddy(field);
  inputLayout()->addRow(l, field);
  if (labelOut) *labelOut = l;
  return field;
}

void SampleSizeWindow::addFiniteField(int decimals) {
  XFINNum = addField("XFINNum", "LabelXFIN", QStringLiteral("Size of Finite Population"), decimals, &LabelXFIN);
  bindArgument(XFINNum, &vb::NEEDSIZE::XFIN);
}

void SampleSizeWindow::addConfidence() {
  RadioGroup1 = addConfidenceOptions("RadioGroup1");
  bindArgument(RadioGroup1, &vb::NEEDSIZE::LCL);
}

void SampleSizeWindow::addPopulation(const char* name) {
  population_ = addOptions(name, QStringLiteral(" Population Size "), {QStringLiteral("Finite"), QStringLiteral("Infinite")},
                           {kFinite, kInfinite}, 1);
  bindArgument(population_, &vb::NEEDSIZE::KFIN);
}

void SampleSizeWindow::addResults(const QString& xnEquation, const QString& xnnEquation) {
  XNNum = resultField("XNNum", 1);
  XNNNum = resultField("XNNNum", 1);
  // A size the engine does not work out for the design or the population stays 0.
  bindResult(XNNum, &vb::NEEDSIZE::XN);
  bindResult(XNNNum, &vb::NEEDSIZE::XNN);
  // A size beyond any number (a tiny margin, a huge variation) shows blank, with the reason;
  // so does a transect length worked out from it.
  explainUndefined([](const vb::NEEDSIZE&) { return kBeyondAnyNumber; });
  std::vector<QWidget*> xn, xnn;
  if (!xnEquation.isEmpty()) xn.push_back(XNEqLabel = label("XNEqLabel", xnEquation, true));
  xn.push_back(XNNum);
  if (!xnnEquation.isEmpty()) xnn.push_back(XNNEqLabel = label("XNNEqLabel", xnnEquation, true));
  xnn.push_back(XNNNum);
  addResultRow(label("LabelXN", QStringLiteral("Sample Size Needed for Infinite Population Size")), xn);
  LabelXNN = label("LabelXNN", QStringLiteral("Sample Size Needed for Finite Population Size "));
  addResultRow(LabelXNN, xnn);
}

void SampleSizeWindow::showFinite(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{LabelXFIN, XFINNum, LabelXNN, XNNNum, XNNEqLabel})
    if (w) w->setEnabled(enabled);
}

vw::Check SampleSizeWindow::refuseUnlessPositive(float v, vp::NumberField* field, const QString& message) {
  return positive(v) ? vw::Check::Valid : refuse(field, message);
}

vw::Check SampleSizeWindow::checkFinite(const vb::NEEDSIZE& call) {
  if (call.KFIN != kFinite) return vw::Check::Valid;
  return refuseUnlessPositive(call.XFIN, XFINNum, QStringLiteral("Value for Size of Finite Population must be positive."));
}

const QString SampleSizeWindow::kBeyondAnyNumber =
    QStringLiteral("The sample size needed is too large to be computed.");

// The fields show up to 5 decimals: the file keeps what they show.
void SampleSizeWindow::fileReal(vp::DataLayout& file, vp::NumberField* field, const QString& comment) {
  // Read with the field's decimals where they give the value back, else every digit read.
  fileValue(file, field, comment, std::max(3, field->decimals()));
}
