// The way a save writes its target, chosen from what is known of it.
#include "termplan/saving/save_way.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <system_error>

namespace termplan {

namespace {

// A regular file the user may write, with one name and their own.
TargetFacts loneFile() {
  // Fields not set here keep their defaults, and the first row expects those defaults to lead to
  // kReplace.
  TargetFacts facts;
  facts.kind = TargetKind::kRegular;
  return facts;
}

// Rows that set a single fact show what it decides alone; rows that set several pin which fact
// wins, so reordering the checks in chooseSaveWay shows up here.
TEST(SaveWay, FollowsFromWhatIsKnownOfTheTarget) {
  // The rows capture this by reference, so it must be declared before the table and outlive the
  // loop that calls them.
  const std::error_code denied = std::make_error_code(std::errc::permission_denied);
  const struct {
    const char* what;
    std::function<void(TargetFacts&)> facts;  // changes to loneFile()
    SaveWay way;
  } cases[] = {
      {"a lone file of the user's", [](TargetFacts&) {}, SaveWay::kReplace},
      {"a file with a second name", [](TargetFacts& f) { f.hasOtherNames = true; },
       SaveWay::kOverwrite},
      {"another's file", [](TargetFacts& f) { f.anotherOwnsIt = true; }, SaveWay::kOverwrite},
      {"a file the user may not write", [&](TargetFacts& f) { f.unwritable = denied; },
       SaveWay::kRefuseUnwritable},
      {"a file the user may not write, with a second name",
       [&](TargetFacts& f) {
         // A second name alone gives kOverwrite; the refusal has to come first.
         f.unwritable = denied;
         f.hasOtherNames = true;
       },
       SaveWay::kRefuseUnwritable},
      {"the catalogue", [](TargetFacts& f) { f.isCatalogue = true; }, SaveWay::kRefuseCatalogue},
      {"the catalogue, which is also standard output",
       [](TargetFacts& f) {
         // For a regular file the catalogue outranks the console stream, which alone would give
         // kConsoleStream.
         f.isCatalogue = true;
         f.consoleStream = STDOUT_FILENO;
       },
       SaveWay::kRefuseCatalogue},
      {"the catalogue, which the user may not write",
       [&](TargetFacts& f) {
         // Both facts refuse the save; this row fixes which refusal is given.
         f.isCatalogue = true;
         f.unwritable = denied;
       },
       SaveWay::kRefuseCatalogue},
      {"a device the catalogue is read from too",
       [](TargetFacts& f) {
         // Being the catalogue refuses a regular file only: with kOther the same flag leaves
         // kWriteDirectly.
         f.kind = TargetKind::kOther;
         f.isCatalogue = true;
       },
       SaveWay::kWriteDirectly},
      {"standard output, a device the catalogue is read from too",
       [](TargetFacts& f) {
         // Differs from the refused standard output row above only in kind, and that turns
         // kRefuseCatalogue into kConsoleStream.
         f.kind = TargetKind::kOther;
         f.isCatalogue = true;
         f.consoleStream = STDOUT_FILENO;
       },
       SaveWay::kConsoleStream},
      {"standard output in a file", [](TargetFacts& f) { f.consoleStream = STDOUT_FILENO; },
       SaveWay::kConsoleStream},
      {"standard error on a terminal",
       [](TargetFacts& f) {
         // The kind alone would give kWriteDirectly; the stream takes precedence.
         f.kind = TargetKind::kOther;
         f.consoleStream = STDERR_FILENO;
       },
       SaveWay::kConsoleStream},
      {"a FIFO or a device", [](TargetFacts& f) { f.kind = TargetKind::kOther; },
       SaveWay::kWriteDirectly},
      {"nothing there yet", [](TargetFacts& f) { f.kind = TargetKind::kNothing; },
       SaveWay::kCreate},
      {"a path that cannot be looked at",
       [](TargetFacts& f) {
         // Without the error this kind means kCreate, so a failed look must be checked before
         // absence.
         f.kind = TargetKind::kNothing;
         f.lookFailed = std::make_error_code(std::errc::not_a_directory);
       },
       SaveWay::kFailLooking},
      {"a path with a NUL byte", [](TargetFacts& f) { f.pathHoldsNul = true; },
       SaveWay::kRefuseNul},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Built afresh for each row, so no row's changes carry over into the next.
    TargetFacts facts = loneFile();
    c.facts(facts);
    EXPECT_EQ(chooseSaveWay(facts), c.way);
  }
}

}  // namespace

}  // namespace termplan
