#include "termplan/saving/save_way.h"

namespace termplan {

SaveWay chooseSaveWay(const TargetFacts& target) {
  if (target.pathHoldsNul) {
    return SaveWay::kRefuseNul;
  }
  if (target.lookFailed) {
    return SaveWay::kFailLooking;
  }
  if (target.kind == TargetKind::kNothing) {
    return SaveWay::kCreate;
  }
  // Writing to a device or a FIFO the catalogue also names costs it nothing.
  if (target.isCatalogue && target.kind == TargetKind::kRegular) {
    return SaveWay::kRefuseCatalogue;
  }
  if (target.consoleStream >= 0) {
    return SaveWay::kConsoleStream;
  }
  if (target.kind == TargetKind::kOther) {
    return SaveWay::kWriteDirectly;
  }
  // Renaming over a file takes only its folder's permission; the file's own
  // must allow writing it too.
  if (target.unwritable) {
    return SaveWay::kRefuseUnwritable;
  }
  // As an editor would: the user may write the file, but not put another in
  // its place that its other names would not show.
  if (target.hasOtherNames || target.anotherOwnsIt) {
    return SaveWay::kOverwrite;
  }
  return SaveWay::kReplace;
}

}  // namespace termplan
