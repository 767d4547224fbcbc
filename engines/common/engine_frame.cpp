/*
 * Turns the callers' counted text into C++ strings, opens and closes the report, and keeps the
 * failure flag of the last run. runEngine calls beginRun before the body; an exception from the
 * body ends in failRun, which sets the flag that verdalis_last_run_failed reads until the next run
 * clears it.
 */
#include "engine_frame.h"

#include <cerrno>
#include <cstring>

namespace vd {
namespace {
bool g_lastRunFailed = false;
}  // namespace

std::string_view textArg(const char* p, std::int32_t len) {
  // The view returned points into the caller's buffer and owns nothing.
  if (p == nullptr || len <= 0) return {};
  return std::string_view(p, static_cast<std::size_t>(len));
}

std::string trimmedArg(const char* p, std::int32_t len) {
  std::string_view s = textArg(p, len);
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

std::string studyTitle(const char* p, std::int32_t len, std::size_t width) {
  std::string_view s = textArg(p, len);
  // The cut comes before the leading blanks go, so they use up width: at width 5, "  abcd" becomes
  // "  abc", then "abc" and two blanks.
  if (s.size() > width) s = s.substr(0, width);
  std::size_t lead = s.find_first_not_of(' ');
  std::string title = lead == std::string_view::npos ? std::string() : std::string(s.substr(lead));
  title.resize(width, ' ');
  return title;
}

EngineRun::EngineRun() = default;
EngineRun::~EngineRun() = default;

ReportWriter& EngineRun::openReport(const char* path, std::int32_t len) { return openReport(trimmedArg(path, len)); }

ReportWriter& EngineRun::openReport(const std::string& path) {
  std::string reason;
  // The throw leaves the engine's body at once; runEngine catches it and passes the message to
  // reportFailure.
  if (!writer_.open(path, &reason)) throw ReportFileError("Cannot create the report file " + path + ": " + reason);
  return writer_;
}

void EngineRun::closeReport() { writer_.close(); }

namespace detail {

void beginRun() {
  g_lastRunFailed = false;
  resetDomainNotices();
}

void failRun(std::string_view caption, std::string_view text) {
  g_lastRunFailed = true;
  notice(NoticeKind::Error, caption, text);
}

void reportFailure(const ReportFileError& e) { failRun("Report file error", e.what()); }

}  // namespace detail
}  // namespace vd

extern "C" int verdalis_last_run_failed(void) { return vd::g_lastRunFailed ? 1 : 0; }
