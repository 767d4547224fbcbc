// The reader fed many damaged versions of valid files: seeded, so every run sees the same
// inputs. Whatever the bytes, reading ends (ok or with a failure position), never touches
// a cell outside its table and keeps the title within its cap.
#include "data_file.h"
#include "data_file_fixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using vp::DataReadResult;

// Row r holds r, 10 + r, r - 1 and 8 + r, so row 6 ends in 14, the text ValidFilesReadCleanly
// expects at (6, 3).
QByteArray validSessions() {
  QByteArray t = "Lake trout 1998\r\n6\t...number of capture sessions\r\n2\t...% confidence limits\r\n";
  for (int r = 1; r <= 6; ++r)
    t += QByteArray::number(r) + "\t" + QByteArray::number(10 + r) + "\t" + QByteArray::number(r - 1) + "\t" +
         QByteArray::number(8 + r) + (r == 1 ? "\t...column2=total number of captures" : "") + "\r\n";
  return t;
}

QByteArray validOpenPopulation() {
  QByteArray t = "Geese\r\n5\t...Number of samples\r\n2\t...% Confidence limits 1=90, 2=95\r\n";
  for (int r = 1; r <= 5; ++r) t += QByteArray::number(40 + r) + "\t" + QByteArray::number(30 + r) + "\r\n";
  t += "Method B table\r\n";
  for (int i = 1; i <= 5; ++i) {
    // Only cells with j > i hold i + j, the rest hold 0. The single 9 comes from i = 4, j = 5, and
    // the valid-file test expects it at methodB (5, 6), one further each way.
    for (int j = 1; j <= 5; ++j) t += QByteArray::number(j > i ? i + j : 0) + "\t";
    t += "\r\n";
  }
  return t;
}

QByteArray validNeighbours() {
  return "Pines\r\n2500.000\t...Area\r\n4\t...Number\r\n1\t...Data entry type\r\n"
         "1.5\t...array\r\n2.25\r\n0.125\r\n3e-1\r\n";
}

// Applies one to four damaging steps, each to the result of the one before. The text is taken by
// value, so the caller's valid file stays whole for the next round.
QByteArray mutate(QByteArray text, std::mt19937& rng) {
  // Gives an index from 0 to n - 1, and 0 for n = 0, where the range would otherwise be reversed.
  // Callers pass size + 1 where the end of the text is a legal position too.
  auto pick = [&rng](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, std::max<qsizetype>(n - 1, 0))(rng); };
  static const QByteArray hostile[] = {
      "99999999999999999999", "-9223372036854775809", "1e400", "-1e400", "1e-400", "2147483648", "-2147483649",
      "NaN", "inf", "0x10", "5,3", ".", "-", "+", "1e", "\t", "\r", "\n", "\r\n", QByteArray(1, '\0'),
      QByteArray(100000, '9'), QByteArray(70000, 'x'), "1000000000", "-1", "0"};
  const int steps = 1 + static_cast<int>(pick(4));
  for (int s = 0; s < steps; ++s) {
    switch (pick(7)) {
      case 0:  // flip bytes
        for (int k = 0; k < 3 && !text.isEmpty(); ++k) text[pick(text.size())] = static_cast<char>(pick(256));
        break;
      case 1:  // cut the file short
        text.truncate(pick(text.size() + 1));
        break;
      case 2:  // a hostile token somewhere
        text.insert(pick(text.size() + 1), hostile[pick(std::size(hostile))]);
        break;
      case 3: {  // a run of binary bytes, NULs included
        QByteArray junk;
        const qsizetype n = 1 + pick(300);
        for (qsizetype k = 0; k < n; ++k) junk.append(static_cast<char>(pick(256)));
        text.insert(pick(text.size() + 1), junk);
        break;
      }
      case 4: {  // replace a token of digits by a hostile one
        const qsizetype at = text.indexOf('\n', pick(text.size() + 1));
        // The token and a tab go in front of the next line, whose own tokens stay and move along.
        // Without a newline from the drawn position on, the step does nothing.
        if (at >= 0) text.insert(at + 1, hostile[pick(std::size(hostile))] + "\t");
        break;
      }
      case 5: {  // drop a line
        const qsizetype from = text.indexOf('\n', pick(text.size() + 1));
        const qsizetype to = from < 0 ? -1 : text.indexOf('\n', from + 1);
        // Removes from one newline up to, but not including, the next, so "A\r\nB\r\nC" becomes
        // "A\r\nC" with its line ends whole. If either newline is missing, to is -1 and nothing is
        // removed.
        if (to > from) text.remove(from, to - from);
        break;
      }
      default:  // change line ends
        text.replace("\r\n", pick(2) ? "\n" : "\r");
        break;
    }
  }
  return text;
}

template <typename Window>
void fuzz(const QByteArray& valid, unsigned seed, int rounds) {
  // One generator runs through all rounds, so a changed mutation or token list also changes the
  // inputs of later rounds. To repeat round i, run from round 0 with the same seed.
  std::mt19937 rng(seed);
  int failures = 0;
  for (int i = 0; i < rounds; ++i) {
    const QByteArray text = mutate(valid, rng);
    Window w;
    const DataReadResult r = vp::testing::readText(text, w.layout);
    if (!r.ok()) {
      ++failures;
      ASSERT_EQ(r.status, DataReadResult::Status::BadFormat);
      ASSERT_GE(r.line, 1);
      // Counting both characters makes this an upper bound whichever line end the damage left:
      // nine CRLF lines allow up to 19.
      ASSERT_LE(r.line, text.count('\n') + text.count('\r') + 1);
      ASSERT_LE(r.token.size(), 64);
    }
    ASSERT_LE(w.title.size(), vp::kMaxTitleBytes);
    if constexpr (requires { w.grid; }) {
      ASSERT_EQ(w.grid.outside(), 0) << "round " << i;
    }
    if constexpr (requires { w.methodB; }) {
      ASSERT_EQ(w.methodB.outside(), 0) << "round " << i;
      ASSERT_EQ(w.catches.outside(), 0) << "round " << i;
    }
    if constexpr (requires { w.distances; }) {
      ASSERT_EQ(w.distances.outside(), 0) << "round " << i;
    }
  }
  // The mutations must really hit: a fair share of the damaged files are refused.
  EXPECT_GT(failures, rounds / 10);
  // At least one damaged file must still read well, so the checks above also meet successful
  // reads. With 1500 rounds, 151 to 1499 failures pass.
  EXPECT_LT(failures, rounds);
}

TEST(DataFileFuzz, ValidFilesReadCleanly) {
  vp::testing::Sessions s;
  ASSERT_TRUE(vp::testing::readText(validSessions(), s.layout).ok());
  EXPECT_EQ(s.grid.get(6, 3), QStringLiteral("14"));
  vp::testing::OpenPopulation p;
  ASSERT_TRUE(vp::testing::readText(validOpenPopulation(), p.layout).ok());
  EXPECT_EQ(p.methodB.get(5, 6), QStringLiteral("9"));
  vp::testing::Neighbours n;
  ASSERT_TRUE(vp::testing::readText(validNeighbours(), n.layout).ok());
  EXPECT_EQ(n.distances.get(4, 1), QStringLiteral("0.30000"));
}

TEST(DataFileFuzz, DamagedSessionFiles) { fuzz<vp::testing::Sessions>(validSessions(), 11, 1500); }

TEST(DataFileFuzz, DamagedSquareTableFiles) { fuzz<vp::testing::OpenPopulation>(validOpenPopulation(), 23, 1500); }

TEST(DataFileFuzz, DamagedConditionalFiles) { fuzz<vp::testing::Neighbours>(validNeighbours(), 37, 1500); }

}  // namespace
