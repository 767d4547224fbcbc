#pragma once
// The records every stand-in for an outside engine begins and ends its report with, as
// their layouts write them:
//   (2X,/,2X,68(1H=),/,2X)                                 the rule block
//   (2X,'<HEADING>',/,5X,'(Program <NAME>, Version 7.4)',/,2X,/,2X,'** ',A72)
#include <string>
#include <vector>

#include "engine_harness.h"

namespace vdtest {

// The rule block: an empty record, two blanks and 68 "=", an empty record.
inline std::vector<std::string> standInRule() { return {"", "  " + std::string(68, '='), ""}; }

// Appends `more` to `lines`.
inline void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// Rule block, heading and title, rule block.
inline std::vector<std::string> standInHeader(const std::string& heading, const std::string& program,
                                              const std::string& title) {
  std::vector<std::string> lines = standInRule();
  lines.insert(lines.end(), {"  " + heading, "     (Program " + program + ", Version 7.4)", "", "  ** " + padded(title, 72)});
  append(lines, standInRule());
  return lines;
}

}  // namespace vdtest
