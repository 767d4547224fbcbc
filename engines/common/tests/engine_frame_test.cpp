// The entry frame, run through the test-only engine FRAMETEST exactly as the program runs
// a real engine: a 255-character blank-padded path, texts with their lengths, the report
// read back afterwards.
// Expected values: by hand, in the comments beside them.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "FRAMETEST.h"
#include "engine_frame.h"
#include "engine_harness.h"

namespace {

const std::string kRule = "  " + std::string(68, '=');

struct Call {
  std::int32_t nlines = 0;
  float x = 1.0f, y = 4.0f;
  double neg = 4.0;
  std::int32_t ip = 2;
  float ratio = -7.0f;
  double root = -7.0, logv = -7.0;
  std::string title = "Deer 2019";

  void run(const char* filez, std::int32_t lenFilez = vdtest::Report::kPathLength) {
    FRAMETEST(filez, &nlines, &x, &y, &neg, &ip, &ratio, &root, &logv, title.data(), lenFilez,
              static_cast<std::int32_t>(title.size()));
  }
  void run(const vdtest::Report& report) { run(report.filez()); }
};

std::string titleLine(const std::string& shown) { return "  " + vdtest::padded(shown, 72); }

TEST(EngineFrame, WholeReportWithCrLfRecords) {
  vdtest::Report report;
  vdtest::NoticeRecorder notices;
  Call c;
  c.nlines = 2;
  c.run(report);
  const std::string expected = kRule + "\r\n" + "  FRAME TEST\r\n" + titleLine("Deer 2019") + "\r\n" +
                               "   Ratio =      0.2500\r\n" + "   Root =      2.0000\r\n" +
                               "   Log =      1.3863\r\n" + "   95 % level\r\n" + "   Line     1\r\n" +
                               "   Line     2\r\n";
  EXPECT_EQ(report.bytes(), expected);
  EXPECT_FLOAT_EQ(c.ratio, 0.25f);
  EXPECT_DOUBLE_EQ(c.root, 2.0);
  EXPECT_NEAR(c.logv, 1.3862944, 1e-7);
  EXPECT_TRUE(notices.notices().empty());
  EXPECT_EQ(verdalis_last_run_failed(), 0);
}

TEST(EngineFrame, StudyTitleInTheHeader) {
  struct Case {
    std::string passed;
    std::int32_t len;  // -1: the passed text's own length
    std::string shown;
  };
  const std::string hundred = std::string(60, 'a') + std::string(40, 'b');
  const Case cases[] = {
      {"Deer 2019!", -1, "Deer 2019!"},                     // short: blank-filled to 72
      {hundred, -1, hundred.substr(0, 72)},                 // long: first 72 characters
      {"   Elk  herd  ", -1, "Elk  herd"},                  // leading blanks move to the end
      {"Elk herd survey", 3, "Elk"},                        // the passed length rules
      {"", -1, ""},                                         // empty title
      {std::string(72, ' '), -1, ""},                       // only blanks
      {std::string(80, ' ') + "late", -1, ""},              // text beyond column 72 is dropped
      {"\tTab", -1, "\tTab"},                               // only blanks are moved
  };
  for (const Case& t : cases) {
    vdtest::Report report;
    Call c;
    c.title = t.passed;
    const std::int32_t len = t.len < 0 ? static_cast<std::int32_t>(t.passed.size()) : t.len;
    FRAMETEST(report.filez(), &c.nlines, &c.x, &c.y, &c.neg, &c.ip, &c.ratio, &c.root, &c.logv, t.passed.data(),
              vdtest::Report::kPathLength, len);
    const auto lines = report.lines();
    ASSERT_GE(lines.size(), 3u) << t.passed;
    EXPECT_EQ(lines[2], titleLine(t.shown)) << "title [" << t.passed << "]";
  }
}

TEST(EngineFrame, StudyTitleHelper) {
  EXPECT_EQ(vd::studyTitle("  ab c ", 7), vdtest::padded("ab c", 72));
  EXPECT_EQ(vd::studyTitle(nullptr, 10), std::string(72, ' '));
  EXPECT_EQ(vd::studyTitle("abc", -4), std::string(72, ' '));
  EXPECT_EQ(vd::studyTitle(" abcdef", 7, 4), "abc ");
  EXPECT_EQ(vd::trimmedArg("/tmp/x y   ", 11), "/tmp/x y");
  EXPECT_EQ(vd::trimmedArg("    ", 4), "");
}

TEST(EngineFrame, LongerEarlierReportIsCut) {
  vdtest::Report report;
  {
    std::ofstream old(report.path(), std::ios::binary);
    for (int i = 0; i < 500; ++i) old << "an earlier, much longer report line " << i << "\r\n";
  }
  Call c;
  c.nlines = 40;
  c.run(report);
  Call shorter;
  shorter.run(report);
  const auto lines = report.lines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines.back(), "   95 % level");
  EXPECT_EQ(report.bytes().find("earlier"), std::string::npos);
  EXPECT_EQ(report.bytes().find("Line"), std::string::npos);
}

TEST(EngineFrame, PaddedPathOpensTheNameWithoutBlanks) {
  vdtest::Report report;
  ASSERT_EQ(std::string(report.filez()).size(), 255u);
  Call c;
  c.run(report);
  EXPECT_TRUE(std::filesystem::exists(report.path()));
  // Nothing else was created in the folder (no name with trailing blanks).
  const auto folder = std::filesystem::path(report.path()).parent_path();
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    ++files;
    EXPECT_EQ(e.path().filename().string(), "Verdalis.tmp");
  }
  EXPECT_EQ(files, 1);
  EXPECT_EQ(report.lines().at(1), "  FRAME TEST");
}

TEST(EngineFrame, InfinityAndNanReachReportAndOutputs) {
  struct Case {
    float x, y;
    const char* shown;
  };
  // 0/0 gives the processor's default NaN, whose sign bit is set.
  const Case cases[] = {{1.0f, 0.0f, "Inf"}, {-3.0f, 0.0f, "-Inf"}, {0.0f, 0.0f, "-NaN"}};
  for (const Case& t : cases) {
    vdtest::Report report;
    Call c;
    c.x = t.x;
    c.y = t.y;
    c.run(report);
    EXPECT_EQ(report.lines().at(3), std::string("   Ratio =") + vdtest::padded(t.shown, 12)) << t.shown;
    if (std::string(t.shown) == "-NaN") {
      EXPECT_TRUE(std::isnan(c.ratio));
    } else {
      EXPECT_TRUE(std::isinf(c.ratio));
      EXPECT_EQ(std::signbit(c.ratio), t.x < 0);
    }
  }
}

TEST(EngineFrame, DomainNoticeOncePerFunctionPerRun) {
  vdtest::NoticeRecorder notices;
  for (int runNo = 1; runNo <= 2; ++runNo) {
    notices.clear();
    vdtest::Report report;
    Call c;
    c.neg = -4.0;
    c.run(report);
    // SQRT and LOG were each called three times with a bad argument: one notice each.
    ASSERT_EQ(notices.notices().size(), 2u) << "run " << runNo;
    EXPECT_EQ(notices.notices()[0].kind, VERDALIS_NOTICE_INFORMATION);
    EXPECT_NE(notices.notices()[0].text.find("SQRT"), std::string::npos);
    EXPECT_NE(notices.notices()[0].text.find("-4"), std::string::npos);
    EXPECT_NE(notices.notices()[1].text.find("LOG"), std::string::npos);
    EXPECT_TRUE(std::isnan(c.root));
    EXPECT_TRUE(std::isnan(c.logv));
    EXPECT_EQ(report.lines().at(4), "   Root =" + vdtest::padded("-NaN", 12));
  }
  // The logarithm of zero is minus infinity, after its notice.
  notices.clear();
  vdtest::Report report;
  Call c;
  c.neg = 0.0;
  c.run(report);
  EXPECT_EQ(c.logv, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(c.root, 0.0);
  ASSERT_EQ(notices.notices().size(), 1u);
  EXPECT_NE(notices.notices()[0].text.find("LOG"), std::string::npos);
}

TEST(EngineFrame, ReportInMissingFolderGivesNoticeAndCleanReturn) {
  vdtest::TempFolder folder;
  const std::string path = (folder.path() / "no such folder" / "Verdalis.tmp").string();
  const std::string filez = vdtest::padded(path, 255);
  vdtest::NoticeRecorder notices;
  Call c;
  c.run(filez.c_str());
  ASSERT_EQ(notices.notices().size(), 1u);
  EXPECT_EQ(notices.notices()[0].kind, VERDALIS_NOTICE_ERROR);
  EXPECT_NE(notices.notices()[0].text.find(path), std::string::npos);
  EXPECT_NE(notices.notices()[0].text.find("No such file or directory"), std::string::npos);
  EXPECT_EQ(verdalis_last_run_failed(), 1);
  // No results: the outputs keep what the caller passed.
  EXPECT_EQ(c.ratio, -7.0f);
  EXPECT_EQ(c.root, -7.0);
  EXPECT_FALSE(std::filesystem::exists(path));
  // The next good run clears the failure.
  vdtest::Report report;
  c.run(report);
  EXPECT_EQ(verdalis_last_run_failed(), 0);
  EXPECT_EQ(c.ratio, 0.25f);
}

TEST(EngineFrame, ConfidenceCodeOutsideRangeSelectsNinetyPerCent) {
  for (std::int32_t ip : {1, 0, 4, -1, 1000}) {
    vdtest::Report report;
    Call c;
    c.ip = ip;
    c.run(report);
    EXPECT_EQ(report.lines().at(6), "   90 % level") << ip;
  }
  EXPECT_EQ(vd::levelIndex(2), 1);
  EXPECT_EQ(vd::levelIndex(3), 2);
  EXPECT_EQ(vd::boundedCount(-3, 500), 0);
  EXPECT_EQ(vd::boundedCount(42, 500), 42);
  EXPECT_EQ(vd::boundedCount(501, 500), 500);
}

TEST(EngineFrame, FloatingPointTrapsOfTheCallerAreMaskedDuringTheRun) {
  // A caller that traps division by zero: the run must still give Inf, not a signal, and
  // the caller's environment must come back.
  std::fenv_t saved;
  std::fegetenv(&saved);
  feenableexcept(FE_DIVBYZERO | FE_INVALID);
  vdtest::Report report;
  Call c;
  c.y = 0.0f;
  c.neg = -1.0;
  c.run(report);
  const int traps = fegetexcept();
  std::fesetenv(&saved);
  EXPECT_TRUE(std::isinf(c.ratio));
  EXPECT_EQ(traps & (FE_DIVBYZERO | FE_INVALID), FE_DIVBYZERO | FE_INVALID);
}

}  // namespace
