#pragma once
// Helpers for calling engine entry points through their real shared libraries, the way
// the program does: a report path blank-padded to 255 characters, texts with their
// lengths, and the report read back afterwards.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vdtest {

// `s` padded with blanks (or cut) to exactly n characters.
std::string padded(const std::string& s, std::size_t n);

// A fresh temporary folder for one test, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The report of one run: Verdalis.tmp in its own temporary folder.
class Report {
 public:
  Report();
  // The report path, blank-padded to 255 characters, as FILEZ.
  const char* filez() const { return filez_.c_str(); }
  static constexpr std::int32_t kPathLength = 255;
  std::string path() const { return path_.string(); }
  // The whole file as bytes; the records without their CR LF.
  std::string bytes() const;
  std::vector<std::string> lines() const;
  // True when some record contains `text`.
  bool contains(const std::string& text) const;
  // The first record containing `text` (empty when none).
  std::string lineWith(const std::string& text) const;

 private:
  TempFolder folder_;
  std::filesystem::path path_;
  std::string filez_;
};

// Installs a recording notice hook for its lifetime.
class NoticeRecorder {
 public:
  struct Notice {
    int kind;
    std::string caption;
    std::string text;
  };
  NoticeRecorder();
  ~NoticeRecorder();
  const std::vector<Notice>& notices() const { return notices_; }
  void clear() { notices_.clear(); }

 private:
  static void hook(int kind, const char* caption, const char* text, void* context);
  std::vector<Notice> notices_;
  void* previousContext_ = nullptr;
  void (*previous_)(int, const char*, const char*, void*) = nullptr;
};

// `s` right-justified in `width` columns (unchanged when it is already as wide).
std::string rj(const std::string& s, std::size_t width);

// True when some record of `lines` contains `text`.
bool hasLine(const std::vector<std::string>& lines, const std::string& text);

// The number printed in the field after `label` in the first record holding `label`
// (NaN when none). Handy for "ESTIMATED POPULATION SIZE =     467.27".
double numberAfter(const std::vector<std::string>& lines, const std::string& label);

}  // namespace vdtest
