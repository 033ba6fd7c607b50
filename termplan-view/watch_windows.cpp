#include <iostream>

#include "termplan-view/watch.h"

namespace termplan::view {

// Windows tells a changed folder another way (ReadDirectoryChangesW), which
// this program does not use yet.
int watchCatalogue(const ViewOptions& /*options*/, console_io::OutputBuffer& /*standardOutput*/) {
  std::cerr << "termplan-view: --watch is not available on Windows" << '\n';
  return 2;
}

}  // namespace termplan::view
