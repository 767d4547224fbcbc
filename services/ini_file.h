#pragma once
// A small initialisation-file editor: section lines "[Name]" and key lines
// "Key=Value". It changes only the keys it is asked to change and keeps every other
// line (comments, blank lines, other sections, odd lines) byte for byte, each with its
// own line end; lines it adds end with CR LF. Section and key names compare without
// regard to case, as usual for such files; blanks around names and values are ignored.
// A value in double quotes is read without them, so a value with blanks at either end
// (a folder "/data/field " is a valid folder) is written in quotes and reads back whole.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace vs {

class IniFile {
 public:
  // Parses `content` (8-bit text; read and written as UTF-8).
  static IniFile parse(const QByteArray& content);

  // The value of `key` in `section`, or nothing when the section or key is missing.
  std::optional<QString> value(const QString& section, const QString& key) const;
  // Removes every line of `key` in `section` (every section of that name).
  void removeKey(const QString& section, const QString& key);
  // Sets `key` in `section`: replaces the first such key line, or adds one at the end of
  // the section's key lines, or adds the section at the end of the file.
  void setValue(const QString& section, const QString& key, const QString& value);

  QByteArray serialize() const;

 private:
  struct Line {
    QByteArray text;  // without its line end
    QByteArray end;   // "\r\n", "\n", "\r" or empty for a last line without one
  };
  // Index range [first, last) of the lines that belong to each section named `section`
  // (the lines after the section line up to the next section line).
  std::vector<std::pair<int, int>> sectionRanges(const QString& section) const;
  static bool isSectionLine(const QByteArray& text, QString* name);
  static bool isKeyLine(const QByteArray& text, QString* key, QString* value);

  std::vector<Line> lines_;
};

}  // namespace vs
