// The fixed form of a loaded real made from its token's digits: the texts of the table
// below are worked by hand; over many tokens, wherever it gives a text, that text is the
// one loadedRealForm gives the value read (whose own cases are in test_number_format.cpp).
// Expected values: by hand.
#include "loaded_form.h"
#include "number_format.h"
#include "number_read.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Case {
  const char* token;
  int decimals, significant;
  const char* text;  // nullptr: no text from the token (loadedRealForm decides)
};

TEST(LoadedForm, FixedTextFromTheTokensDigits) {
  const Case cases[] = {
      {"2.5", 2, 7, "2.50"},
      {"2.50", 2, 7, "2.50"},
      {"2.500000", 2, 7, "2.50"},  // trailing zeros beyond the decimals
      {"+007.10", 1, 7, "7.1"},
      {"-.5", 2, 7, "-0.50"},
      {"5.", 0, 7, "5"},
      {"500", 0, 7, "500"},
      {"100.00", 2, 7, "100.00"},
      {"0.05", 2, 7, "0.05"},
      {"1234567", 2, 7, "1234567.00"},   // seven integer digits
      {"1234567.8910", 4, 11, "1234567.8910"},
      {"0.000001", 6, 7, "0.000001"},
      {"-3.25", 3, 7, "-3.250"},
      {"2.664", 2, 7, nullptr},       // more decimals than the column: the general form
      {"0.004", 2, 7, nullptr},
      {"12345678", 2, 7, nullptr},    // eight integer digits: the exponent form
      {"1234567.5", 2, 7, nullptr},   // eight significant digits: rounded
      {"0.12345678", 8, 7, nullptr},
      {"1e3", 2, 7, nullptr},         // an exponent
      {"0", 2, 7, nullptr},           // zero
      {"-0.00", 2, 7, nullptr},
      {"1.5", -1, 7, nullptr},        // the general form's column
      {"1.5", 2, 16, nullptr},        // beyond the digits every double tells apart
      {"1..5", 2, 7, nullptr},
      {"", 2, 7, nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<QString> t = vp::loadedFixedText(c.token, c.decimals, c.significant);
    if (c.text) {
      ASSERT_TRUE(t.has_value()) << c.token;
      EXPECT_EQ(*t, QString::fromLatin1(c.text)) << c.token;
      // The same as the form of the value read.
      EXPECT_EQ(*t, vp::loadedRealForm(*vp::parseRealNumber(std::string_view(c.token)), c.decimals, c.significant))
          << c.token;
    } else {
      EXPECT_FALSE(t.has_value()) << c.token << " -> " << t.value_or(QString()).toStdString();
    }
  }
}

// Tokens of every shape near the limits: up to 16 significant digits, values about every
// power of ten from 1E-9 to 1E9, runs of nines and zeros, halves at the last decimal.
TEST(LoadedForm, WhereverItGivesATextItIsTheLoadedRealForm) {
  std::uint64_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(seed >> 33);
  };
  const char* const digitRuns[] = {"0", "9", "5", "1", "99999", "00000", "49999", "50000"};
  int given = 0, checked = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string token;
    if (next() % 4 == 0) token += next() % 2 ? "-" : "+";
    const int intDigits = static_cast<int>(next() % 11);
    const int fracDigits = static_cast<int>(next() % 11);
    const auto digits = [&](int n) {
      std::string s;
      while (static_cast<int>(s.size()) < n) {
        if (next() % 5 == 0) s += digitRuns[next() % 8];
        else s += static_cast<char>('0' + next() % 10);
      }
      s.resize(static_cast<size_t>(n));
      return s;
    };
    token += digits(intDigits);
    if (fracDigits > 0 || next() % 3 == 0) token += "." + digits(fracDigits);
    const auto v = vp::parseRealNumber(std::string_view(token));
    if (!v) continue;
    const int decimals = static_cast<int>(next() % 9);
    const int significant = next() % 2 ? 7 : static_cast<int>(1 + next() % 15);
    ++checked;
    if (const auto t = vp::loadedFixedText(token, decimals, significant)) {
      ++given;
      ASSERT_EQ(*t, vp::loadedRealForm(*v, decimals, significant))
          << token << " with " << decimals << " decimals at " << significant << " digits";
    }
  }
  // Both kinds of token were met.
  EXPECT_GT(given, checked / 10);
  EXPECT_LT(given, checked - checked / 10);
}

}  // namespace
