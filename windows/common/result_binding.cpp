/*
 * Records group and field pairs, then zeroes the fields of a chosen group.
 */
#include "result_binding.h"

namespace vw {

void OptionClearing::add(const vp::OptionGroup* group, vp::NumberField* field) { cleared_.emplace_back(group, field); }

bool OptionClearing::clearOnly(const vp::OptionGroup* group) const {
  bool only = false;
  for (const auto& [by, field] : cleared_) {
    // The scan continues past matches, since one group may clear several fields.
    if (by != group) continue;
    field->setValue(0.0);
    only = true;
  }
  return only;
}

}  // namespace vw
