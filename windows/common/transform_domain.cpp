#include "transform_domain.h"

#include <algorithm>
#include <iterator>

namespace vw {

namespace {

struct Domain {
  std::int32_t code;
  bool (*takes)(float x);
  const char* needs;
};
const Domain kDomains[] = {
    {2, [](float x) { return x >= 0.0f; }, "of 0 or more"},
    {3, [](float x) { return x + 0.5f >= 0.0f; }, "of -0.5 or more"},
    {5, [](float x) { return x > 0.0f; }, "greater than 0"},
    {6, [](float x) { return x + 1.0f > 0.0f; }, "greater than -1"},
    // A proportion lies from 0 to 1, a per cent from 0 to 100 (beyond, the arcsine would
    // stand at 90 degrees for a value that is no proportion).
    {7, [](float x) { return x >= 0.0f && x <= 1.0f; }, "from 0 to 1"},
    {8, [](float x) { return x >= 0.0f && x <= 100.0f; }, "from 0 to 100"},
    {9, [](float x) { return x != 0.0f; }, "other than 0"},
};

}  // namespace

const char* transformNeeds(std::int32_t code, float x) {
  const auto domain =
      std::find_if(std::begin(kDomains), std::end(kDomains), [&](const Domain& d) { return d.code == code; });
  return domain == std::end(kDomains) || domain->takes(x) ? nullptr : domain->needs;
}

}  // namespace vw
