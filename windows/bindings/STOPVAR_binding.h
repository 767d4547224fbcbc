#pragma once
// Typed call of STOPVAR, Kuno's stopping rule: AA, BB are A(1), A(2) of the variance
// A(1) mean + A(2) mean^2.
#include <string_view>

#include "STOPVAR.h"
#include "stopping_rule_binding.h"

namespace vb {

struct STOPVAR : StoppingRuleArgs {
  static constexpr const char* kLibraryFile = "STOPVAR.DLL";

  void call(std::string_view reportPath, std::string_view title) { callEntry(::STOPVAR, reportPath, title); }
};

}  // namespace vb
