/*
 * Drives five sample size windows from one table, kMembers, whose entries give each window its
 * fields, texts, engine arguments and limits. The constructor turns an entry into widgets and
 * keeps them in fields_ and labels_, in step with the entry's own field list. Labelling, reading,
 * checking and the file layout then walk these lists by the same index, so a field is described in
 * one place. Code for a single design remains in validateInput (Poisson counts) and showResults
 * (means).
 */
#include "form_sample.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <utility>

#include "dialogs.h"

namespace {

using N = vb::NEEDSIZE;

// These two must equal the design numbers in the first and fourth entries of kMembers, as the
// special cases below compare against them.
constexpr std::int32_t kMeans = 1;
constexpr std::int32_t kPoissonCounts = 4;
// The largest sample size the program holds: the largest whole number.
constexpr double kLargestSampleSize = 2147483647.0;

const QString kConfidenceComment = QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99");
const char* const kPopulationComment = "...1= Finite population  2= Infinite population";

// An entry's position is its window number less 1, so the order matters. Fields are initialised by
// position, and those that stop before the last two values get most = 0 and no message, which
// means no upper bound. In the first entry CVSDNum feeds both SD and CV, since the same box holds
// a standard deviation or a coefficient of variation depending on the precision chosen.
const std::array<SampleMember, 5> kMembers = {{
    {"TFormSample1",
     1,
     "(Eq. 7.1)",
     true,
     {{"DNum", "LabelD", "Desired Absolute Error Level", "Desired Relative Error Level\r(width of confidence interval as %)",
       4, &N::D, nullptr, "Value for Desired Absolute Error Level must be positive.",
       "...Desired size of confidence interval", nullptr},
      {"CVSDNum", "LabelCVSD", "Standard Deviation of the\rvariable being studied",
       "Desired Coefficient of Variation\r(S.D./Mean as a proportion)", 5, &N::SD, &N::CV,
       "Value for Standard Deviation must be positive.", "...Standard Deviation of data",
       "...Desired Coefficient of Variation"}},
     2,
     "1\t...Data type: 1=Means from Normal Distribution",
     "...1=Finite population  2=Infinite population"},
    {"TFormSample2",
     2,
     "(Eq. 7.12)",
     false,
     {{"VNum", "LabelV", "Desired size of confidence interval as a +/- percent", nullptr, 3, &N::V, nullptr,
       "Value for Confidence Interval must be positive.", "...Desired size of confidence interval as percentage",
       nullptr, 100.0f, "Value for Confidence Interval must lie between 0 and 100 (a per cent)."}},
     1,
     "2\t...Data type: 2= Variances from Normal Distribution",
     kPopulationComment},
    {"TFormSample3",
     3,
     "(Eq. 7.14)",
     false,
     {{"DNum", "LabelD", "Desired Margin of Error as a +/- Proportion\r(width of confidence interval)", nullptr, 3,
       &N::D, nullptr, "Value for Desired Margin of Error must be positive.", "...Desired Margin of Error as Proportion",
       nullptr, 1.0f, "Value for Desired Margin of Error must lie between 0 and 1 (a proportion, not a per cent)."},
      {"PNum", "LabelP", "Expected Proportion of X-types", nullptr, 3, &N::P, nullptr,
       "Value for Expected Proportion must be positive.", "...Expected Proportion in data", nullptr, 1.0f,
       "Value for Expected Proportion must lie between 0 and 1 (a proportion, not a per cent)."}},
     1,
     "3\t...Data type: 3=Discrete Variables - Proportions",
     kPopulationComment},
    {"TFormSample4",
     4,
     "(Eq. 7.16)",
     false,
     {{"DNum", "LabelD", "Desired Margin of Error as a +/- Percent\r(width of confidence interval)", nullptr, 3, &N::D,
       nullptr, "Value for Desired Margin of Error must be positive.",
       "...Desired width of confidence interval as percentage", nullptr},
      {"VVNum", "LabelVV", "Expected Mean Value", nullptr, 3, &N::VV, nullptr, "Value for Expected Mean must be positive.",
       "...Expected Mean of data", nullptr}},
     1,
     "4\t...Data type: 4=Poisson Distribution Means",
     kPopulationComment},
    {"TFormSample5",
     5,
     "(Eq. 7.17)",
     false,
     {{"DNum", "LabelD", "Desired width of confidence interval as +/- percent", nullptr, 3, &N::D, nullptr,
       "Value for Desired Width of Confidence Interval must be positive.",
       "...Desired width of confidence interval as percentage", nullptr},
      {"VVNum", "LabelVV", "Estimated Mean of data", nullptr, 3, &N::VV, nullptr,
       "Value for Estimated Mean must be positive.", "...Estimated mean of data", nullptr},
      {"XKNum", "LabelXK", "Expected Negative Binomial Exponent k", nullptr, 3, &N::XK, nullptr,
       "Value for Expected Negative Binomial must be positive.", "...Estimated exponent k of negative binomial data",
       nullptr}},
     1,
     "5\t...Data type: 5= Means from Negative Binomial Distribution",
     kPopulationComment},
}};

// The window's members that name its fields.
const std::pair<const char*, vp::NumberField* TFormSample::*> kNamedFields[] = {
    {"DNum", &TFormSample::DNum}, {"CVSDNum", &TFormSample::CVSDNum}, {"VNum", &TFormSample::VNum},
    {"PNum", &TFormSample::PNum}, {"VVNum", &TFormSample::VVNum},     {"XKNum", &TFormSample::XKNum}};

}  // namespace

// Window 1 gives index 0 and window 5 index 4. Any other number makes at() throw
// std::out_of_range; 0 turns into a huge unsigned index and is caught as well. The reference stays
// good for the life of a window because the table is static.
const SampleMember& TFormSample::member(int window) { return kMembers.at(static_cast<std::size_t>(window - 1)); }

TFormSample::TFormSample(int window, QWidget* parent)
    : SampleSizeWindow(member(window).className, parent),
      member_(member(window)) {
  // Fields and labels are appended together, one of each per table entry, so index i means the
  // same field in fields_, labels_ and member_.fields. The later loops depend on this.
  for (const SampleField& f : member_.fields) {
    QLabel* l = nullptr;
    vp::NumberField* field = addField(f.name, f.labelName, QString::fromLatin1(f.label), f.decimals, &l);
    fields_.push_back(field);
    labels_.push_back(l);
    // Sets the public pointer whose name matches: window 3 gets DNum and PNum, and its other named
    // pointers stay null. A field whose name is not in kNamedFields still works through fields_,
    // but has no pointer of its own.
    for (const auto& [name, slot] : kNamedFields)
      if (qstrcmp(name, f.name) == 0) this->*slot = field;
  }
  addFiniteField(member_.finiteDecimals);

  addConfidence();
  // Without this option RadioGroup2 stays null and precision() returns 0, so the other windows
  // keep their plain labels and comments and pass 0 as ILVL.
  if (member_.precision)
    RadioGroup2 = addOptions("RadioGroup2", QStringLiteral(" Precision Required "),
                             {QStringLiteral("Absolute"), QStringLiteral("Relative")}, {kAbsolute, kRelative}, 0);
  addPopulation("RadioGroup3");
  RadioGroup3 = population();

  addResults(QString::fromLatin1(member_.equation), QStringLiteral("(Eq. 7.6)"));
  // Must come last, as it relabels the fields and asks for the population option, which have to
  // exist by then.
  showDefaults();
}

void TFormSample::showPrecision() {
  const bool relative = precision() == kRelative;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const SampleField& f = member_.fields[i];
    // An entry without a relative label keeps its ordinary one, so a null pointer is never turned
    // into text.
    labels_[i]->setText(vp::lineBreaks(QString::fromLatin1(relative && f.relativeLabel ? f.relativeLabel : f.label)));
  }
}

// The show applies the options as clicks do.
void TFormSample::showDefaults() {
  showPrecision();
  showFinite(finite());
  clearResults();
}

void TFormSample::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup2) showPrecision();
  if (group == RadioGroup3) showFinite(finite());
}

bool TFormSample::readInput(vb::NEEDSIZE& call) {
  call.ITYPE = member_.design;
  call.ILVL = precision();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const SampleField& f = member_.fields[i];
    // The member pointer from the table selects which argument the field fills, so this loop needs
    // no case for each design.
    call.*f.argument = vb::real32(fields_[i]->value());
    // In the window of means a typed 0.25 is stored in both SD and CV; ILVL, set above, carries
    // the precision chosen.
    if (f.sameValue) call.*f.sameValue = call.*f.argument;
  }
  return true;
}

vw::Check TFormSample::validateInput(const vb::NEEDSIZE& call) {
  // Fields are checked in table order and the first refusal ends the check. Passing this loop also
  // guarantees that D and VV are above 0 before the Poisson test divides by them.
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const SampleField& f = member_.fields[i];
    if (const vw::Check c = refuseUnlessPositive(call.*f.argument, fields_[i], QString::fromLatin1(f.check));
        c != vw::Check::Valid)
      return c;
    // A proportion above 1 or a per cent above 100 gives a negative or meaningless size.
    if (f.most > 0.0f && call.*f.argument > f.most) return refuse(fields_[i], QString::fromLatin1(f.aboveMost));
  }
  // Poisson counts: the size is (100 t / D)^2 / mean, with the approximate t of the level.
  if (member_.design == kPoissonCounts) {
    // Indexed by confidence code less 1, so code 2 (95%) takes 2.0. The clamp keeps the index
    // within 0 to 2.
    constexpr double kApproximateT[3] = {1.7, 2.0, 2.6};
    const double t = kApproximateT[std::clamp(call.LCL, 1, 3) - 1];
    const double root = 100.0 * t / static_cast<double>(call.D);
    // At code 2 with D = 10 the root is 20, and a mean of 4 needs 400 / 4 = 100 counts. With D = 1
    // the root is 200, and a mean below about 0.0000186 passes the limit. The arithmetic is in
    // double, so very small float inputs do not overflow before the comparison.
    if (root * root / static_cast<double>(call.VV) > kLargestSampleSize)
      return refuse(VVNum, QStringLiteral("The expected mean is too small for this margin of error: the sample size "
                                          "needed would be larger than %1.")
                               .arg(static_cast<qint64>(kLargestSampleSize)));
  }
  return checkFinite(call);
}

// Means from a normal distribution: a size below 2 means very little variability, and
// the minimum sample size of 2 is what to use, as the report says.
void TFormSample::showResults(const vb::NEEDSIZE& call) {
  // A computed size of 1.3 is shown as 2, while exactly 2 is left alone and gets no note. The
  // negated test also leaves a result that is not a number untouched.
  if (member_.design != kMeans || !(call.XN < 2.0f)) return;
  // Only the fields shown are changed; the call itself is const and keeps the computed size.
  XNNum->setValue(2.0);
  if (finite()) XNNNum->setValue(2.0);
  ResultNoteLabel->add(QStringLiteral("You have very low variability in your data: you can use the minimum sample "
                                      "size (n = 2) for these data."));
}

// Line 3 names the design; the reader passes over it.
void TFormSample::inputFileLayout(vp::DataLayout& file) {
  // The calls run in the order of the file's lines, so moving one changes the format that existing
  // input files follow.
  fileCode(file, RadioGroup1, kConfidenceComment);
  fileKindLine(file, QString::fromLatin1(member_.designLine));
  // Only the window of means has this line, so its field lines start one line later than in the
  // other four.
  if (RadioGroup2) fileCode(file, RadioGroup2, QStringLiteral("...Precision:  1=Absolute  2=Relative"));
  // Read once as the layout is built, so the comments match the precision chosen at that moment.
  const bool relative = precision() == kRelative;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const SampleField& f = member_.fields[i];
    fileReal(file, fields_[i], QString::fromLatin1(relative && f.relativeComment ? f.relativeComment : f.comment));
  }
  fileCode(file, RadioGroup3, QString::fromLatin1(member_.populationComment));
  fileReal(file, XFINNum, QStringLiteral("...Finite population size"));
  // Makes the population size line depend on a finite population, so it has to follow directly
  // after that line. The lambda asks for the option when it is called, not while the layout is
  // being built.
  file.onlyIf([this] { return finite(); });
}
