/*
 * Fills one factory table with the window creators of the four procedure groups.
 */
#include "window_registry.h"

namespace vs {

void registerAllWindows(WindowFactories& factories) {
  registerPopulationWindows(factories);
  registerPatternWindows(factories);
  registerCommunityWindows(factories);
  registerSurvivalWindows(factories);
}

}  // namespace vs
