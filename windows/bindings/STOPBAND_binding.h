#pragma once
// Typed call of STOPBAND, Green's stopping rule: AA, BB are the slope b and A of
// Taylor's power law.
#include <string_view>

#include "STOPBAND.h"
#include "stopping_rule_binding.h"

namespace vb {

struct STOPBAND : StoppingRuleArgs {
  static constexpr const char* kLibraryFile = "STOPBAND.DLL";

  void call(std::string_view reportPath, std::string_view title) { callEntry(::STOPBAND, reportPath, title); }
};

}  // namespace vb
