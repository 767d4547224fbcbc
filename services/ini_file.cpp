#include "ini_file.h"

namespace vs {

namespace {
// The line's text without blanks around it, and without the byte order mark that some
// editors put at the start of a file saved as UTF-8.
QByteArray content(const QByteArray& text) {
  QByteArray t = text.trimmed();
  if (t.startsWith("\xEF\xBB\xBF")) t = t.mid(3).trimmed();
  return t;
}
}  // namespace

IniFile IniFile::parse(const QByteArray& content) {
  IniFile ini;
  qsizetype start = 0;
  const qsizetype n = content.size();
  while (start < n) {
    qsizetype i = start;
    while (i < n && content[i] != '\n' && content[i] != '\r') ++i;
    Line line{content.mid(start, i - start), {}};
    if (i < n) {
      if (content[i] == '\r' && i + 1 < n && content[i + 1] == '\n') {
        line.end = "\r\n";
        i += 2;
      } else {
        line.end = QByteArray(1, content[i]);
        i += 1;
      }
    }
    ini.lines_.push_back(line);
    start = i;
  }
  return ini;
}

bool IniFile::isSectionLine(const QByteArray& text, QString* name) {
  const QByteArray t = content(text);
  if (t.size() < 2 || t.front() != '[') return false;
  const qsizetype close = t.indexOf(']');
  if (close < 0) return false;
  if (name) *name = QString::fromUtf8(t.mid(1, close - 1)).trimmed();
  return true;
}

bool IniFile::isKeyLine(const QByteArray& text, QString* key, QString* value) {
  const QByteArray t = content(text);
  if (t.isEmpty() || t.front() == ';' || t.front() == '#') return false;
  const qsizetype eq = t.indexOf('=');
  if (eq <= 0) return false;
  if (key) *key = QString::fromUtf8(t.left(eq)).trimmed();
  if (value) {
    *value = QString::fromUtf8(t.mid(eq + 1)).trimmed();
    // A value in double quotes keeps its blanks: the quotes are not part of it.
    if (value->size() >= 2 && value->startsWith(QLatin1Char('"')) && value->endsWith(QLatin1Char('"')))
      *value = value->mid(1, value->size() - 2);
  }
  return true;
}

std::vector<std::pair<int, int>> IniFile::sectionRanges(const QString& section) const {
  std::vector<std::pair<int, int>> ranges;
  const int count = static_cast<int>(lines_.size());
  for (int i = 0; i < count; ++i) {
    QString name;
    if (!isSectionLine(lines_[i].text, &name) || name.compare(section, Qt::CaseInsensitive) != 0) continue;
    int j = i + 1;
    while (j < count && !isSectionLine(lines_[j].text, nullptr)) ++j;
    ranges.emplace_back(i + 1, j);
    i = j - 1;
  }
  return ranges;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
  for (auto [first, last] : sectionRanges(section)) {
    for (int i = first; i < last; ++i) {
      QString k, v;
      if (isKeyLine(lines_[i].text, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) return v;
    }
  }
  return std::nullopt;
}

void IniFile::removeKey(const QString& section, const QString& key) {
  auto ranges = sectionRanges(section);
  // From the back, so that earlier indices stay valid.
  for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
    for (int i = it->second - 1; i >= it->first; --i) {
      QString k;
      if (isKeyLine(lines_[i].text, &k, nullptr) && k.compare(key, Qt::CaseInsensitive) == 0)
        lines_.erase(lines_.begin() + i);
    }
  }
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  // Blanks around a value would be lost on reading, and quotes around it taken off:
  // such a value is written in quotes.
  const bool quoted = value != value.trimmed() ||
                      (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')));
  const QString written = quoted ? QLatin1Char('"') + value + QLatin1Char('"') : value;
  const QByteArray keyLine = (key + QLatin1Char('=') + written).toUtf8();
  auto ranges = sectionRanges(section);
  for (auto [first, last] : ranges) {
    for (int i = first; i < last; ++i) {
      QString k;
      if (isKeyLine(lines_[i].text, &k, nullptr) && k.compare(key, Qt::CaseInsensitive) == 0) {
        lines_[i].text = keyLine;
        return;
      }
    }
  }
  // A line that will be followed by another needs a line end.
  auto terminate = [](Line& l) {
    if (l.end.isEmpty()) l.end = "\r\n";
  };
  if (!ranges.empty()) {
    auto [first, last] = ranges.front();
    // After the last key line of the section (blank lines and comments before the next
    // section stay where they are).
    int insertAt = first;
    for (int i = first; i < last; ++i)
      if (isKeyLine(lines_[i].text, nullptr, nullptr)) insertAt = i + 1;
    if (insertAt > 0) terminate(lines_[insertAt - 1]);
    lines_.insert(lines_.begin() + insertAt, Line{keyLine, "\r\n"});
    return;
  }
  if (!lines_.empty()) terminate(lines_.back());
  lines_.push_back(Line{QByteArray("[") + section.toUtf8() + "]", "\r\n"});
  lines_.push_back(Line{keyLine, "\r\n"});
}

QByteArray IniFile::serialize() const {
  QByteArray out;
  for (const auto& l : lines_) out += l.text + l.end;
  return out;
}

}  // namespace vs
