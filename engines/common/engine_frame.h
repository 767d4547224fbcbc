#pragma once
// The frame every engine entry point runs in:
//
//     VERDALIS_ENGINE_ENTRY MRTWO(const char* FILEZ, float* XM, ..., const char* FMT,
//                                 std::int32_t lenFILEZ, std::int32_t lenFMT) {
//       vd::runEngine([&](vd::EngineRun& run) {
//         const std::string title = vd::studyTitle(FMT, lenFMT);
//         vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
//         out.write("(2X,/,2X,68(1H=),/,2X)");
//         ...
//       });
//     }
//
// runEngine establishes the numeric environment (round to nearest, every floating-point
// exception masked, gradual underflow; the caller's environment comes back afterwards),
// resets the per-run state (domain notices, the failure flag), runs the body, closes the
// report and swallows every exception at the library boundary: a report file that cannot
// be created or written raises an error notice naming the file and the system's reason,
// ends the run without results and marks it failed (verdalis_last_run_failed), and the
// program goes on.
//
// Confidence codes: levelIndex(code) is 0, 1 or 2 for 90, 95 or 99 per cent, and a code
// outside 1..3 selects 90 per cent, so an engine's own tables of deviates and labels are
// indexed safely:  out.write(..., kLabel[vd::levelIndex(*IP)], ...).
// Counts that size arrays are bounded by the declared extent with boundedCount before any
// loop reads or writes the arrays.
#include <cfenv>
#include <cstdint>
#include <string>
#include <string_view>

#include "checked_math.h"
#include "common_api.h"
#include "notice.h"
#include "real32.h"
#include "report_writer.h"

namespace vd {

// A text argument as the engine reads it: `len` characters, no terminator. A negative
// length or a null pointer reads as empty.
VD_COMMON_API std::string_view textArg(const char* p, std::int32_t len);
// The same without trailing blanks (the report path is opened this way).
VD_COMMON_API std::string trimmedArg(const char* p, std::int32_t len);
// The study title as the report header prints it: the first 72 characters of the
// argument (blank-filled when shorter), leading blanks moved to the end.
VD_COMMON_API std::string studyTitle(const char* p, std::int32_t len, std::size_t width = 72);

// 0, 1, 2 for the confidence codes 1, 2, 3 (90, 95, 99 per cent); 0 for any other code.
constexpr int levelIndex(std::int32_t code) { return code == 2 ? 1 : code == 3 ? 2 : 0; }

// The labels engines print in their limit lines, selected by levelIndex.
inline constexpr const char* kLevelLabel[3] = {"90 %", "95 %", "99 %"};

// A count that sizes a loop over an array of `extent` elements, kept within 0..extent.
constexpr std::int32_t boundedCount(std::int32_t n, std::int32_t extent) { return n < 0 ? 0 : n > extent ? extent : n; }

class VD_COMMON_API EngineRun {
 public:
  EngineRun();
  ~EngineRun();
  EngineRun(const EngineRun&) = delete;
  EngineRun& operator=(const EngineRun&) = delete;

  // Opens the report at the path given (trailing blanks dropped). Throws ReportFileError,
  // after the notice, when it cannot be created.
  ReportWriter& openReport(const char* path, std::int32_t len);
  ReportWriter& openReport(const std::string& path);
  ReportWriter& out() { return writer_; }
  // Closes the report (runEngine does it after the body; an engine may close earlier).
  void closeReport();

 private:
  ReportWriter writer_;
};

namespace detail {
VD_COMMON_API void beginRun();
VD_COMMON_API void failRun(std::string_view caption, std::string_view text);
VD_COMMON_API void reportFailure(const ReportFileError& e);
}  // namespace detail

template <class Body>
void runEngine(Body&& body) noexcept {
  std::fenv_t callerEnv;
  std::fegetenv(&callerEnv);
  std::fesetenv(FE_DFL_ENV);
  detail::beginRun();
  try {
    EngineRun run;
    body(run);
    run.closeReport();
  } catch (const ReportFileError& e) {
    detail::reportFailure(e);
  } catch (const std::exception& e) {
    detail::failRun("Engine error", e.what());
  } catch (...) {
    detail::failRun("Engine error", "The computation stopped on an unexpected error.");
  }
  std::fesetenv(&callerEnv);
}

}  // namespace vd
