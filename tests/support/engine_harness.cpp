/*
 * Gives each test its own report file, reads that file back as records, and searches them for
 * texts and numbers. A Report owns a TempFolder, so its file goes when the Report does. The
 * searches read the file afresh on each call through lines() and bytes(), so they see what has
 * been written by then. NoticeRecorder separately collects notices by taking over the process's
 * hook until it is destroyed.
 */
#include "engine_harness.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "notice.h"

namespace vdtest {

std::string padded(const std::string& s, std::size_t n) {
  std::string r = s.substr(0, n);
  r.resize(n, ' ');
  return r;
}

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto p = base / ("verdalis-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // False means the name already exists, so the next counter value is tried; other failures
    // throw.
    if (std::filesystem::create_directory(p)) {
      path_ = p;
      break;
    }
  }
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

// Members initialise in declaration order: folder_, path_, then filez_, each built from the one
// before.
Report::Report() : path_(folder_.file("Verdalis.tmp")), filez_(padded(path_.string(), kPathLength)) {}

std::string Report::bytes() const {
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Report::lines() const {
  std::vector<std::string> out;
  const std::string all = bytes();
  std::size_t start = 0;
  // "a\r\n\r\nb" gives "a", "" and "b"; a final CR LF adds no empty record.
  while (start < all.size()) {
    std::size_t end = all.find("\r\n", start);
    if (end == std::string::npos) {
      out.push_back(all.substr(start));
      break;
    }
    out.push_back(all.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

bool Report::contains(const std::string& text) const { return !lineWith(text).empty(); }

std::string Report::lineWith(const std::string& text) const {
  for (const auto& l : lines())
    if (l.find(text) != std::string::npos) return l;
  return {};
}

NoticeRecorder::NoticeRecorder() {
  // The old hook must be read before it is replaced, so that the destructor can restore it.
  previous_ = verdalis_notice_hook(&previousContext_);
  verdalis_set_notice_hook(&NoticeRecorder::hook, this);
}

NoticeRecorder::~NoticeRecorder() { verdalis_set_notice_hook(previous_, previousContext_); }

void NoticeRecorder::hook(int kind, const char* caption, const char* text, void* context) {
  static_cast<NoticeRecorder*>(context)->notices_.push_back({kind, caption ? caption : "", text ? text : ""});
}

double numberAfter(const std::vector<std::string>& lines, const std::string& label) {
  for (const auto& l : lines) {
    auto at = l.find(label);
    if (at == std::string::npos) continue;
    std::string rest = l.substr(at + label.size());
    std::size_t i = rest.find_first_not_of(' ');
    if (i == std::string::npos) return NAN;
    rest = rest.substr(i);
    if (rest.rfind("Inf", 0) == 0) return INFINITY;
    if (rest.rfind("-Inf", 0) == 0) return -INFINITY;
    if (rest.rfind("NaN", 0) == 0 || rest.rfind("-NaN", 0) == 0) return NAN;
    char* end = nullptr;
    // Parsing stops at the first character that cannot continue the number, so "467.27 X" gives
    // 467.27.
    double v = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) return NAN;
    return v;
  }
  return NAN;
}

std::string rj(const std::string& s, std::size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace vdtest
