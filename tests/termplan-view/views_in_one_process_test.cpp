// Plans as values in the viewer: one process plans several catalogues, in
// any order, and each view is what a fresh run of termplan-view writes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "termplan-view/render_csv.h"
#include "termplan-view/render_html.h"
#include "termplan-view/render_text.h"
#include "termplan-view/viewed_plan.h"
#include "tests/console_io/string_output.h"
#include "tests/support/run_program.h"

namespace termplan::view {

namespace {

const char* const kCatalogues[] = {
    "6\nA1 甲 3 0\nA1 乙 2 1\nB 丙 2 0 A1 A1\nC 丁 2 0 D\nD 戊 2 0 C\nE 己 2 0 A2\n",
    "2\nX 高数 4学时 0\nY 线代 3.5 1\nZ 多余 2 0\n",
    "3\nP1 甲 3 1\nP2 乙 3 2 P1\nP3 丙 2 8\n",
};

// Each view of the catalogue at `path`, planned in this process, with what
// standard error was told.
std::vector<std::string> viewsInProcess(const std::string& path) {
  std::vector<std::string> views;
  for (int format = 0; format < 3; ++format) {
    ViewedPlan plan;
    std::ostringstream told;
    EXPECT_TRUE(planCatalogue(path, told, plan).ok());
    StringOutput view;
    if (format == 0) {
      renderText(plan, 80, view.buffer());
    } else if (format == 1) {
      renderHtml(plan, view.buffer());
    } else {
      renderCsv(plan, view.buffer());
    }
    views.push_back(view.str());
    views.push_back(told.str());
  }
  return views;
}

std::vector<std::string> viewsOfFreshRuns(const std::string& path) {
  std::vector<std::string> views;
  for (const char* format : {"text", "html", "csv"}) {
    ProgramRun run = runCommand({VIEW_PATH, "--format", format, "--width", "80", path}, {});
    EXPECT_EQ(run.exitCode, 0);
    views.push_back(run.out);
    views.push_back(run.err);
  }
  return views;
}

TEST(ViewsInOneProcess, EachCatalogueShowsAsAFreshRunShowsItInEitherOrder) {
  TempDir dir;
  std::vector<std::string> paths;
  std::vector<std::vector<std::string>> fresh;
  for (const char* catalogue : kCatalogues) {
    paths.push_back(dir.file("c" + std::to_string(paths.size()) + ".txt"));
    writeFile(paths.back(), catalogue);
    fresh.push_back(viewsOfFreshRuns(paths.back()));
  }
  for (bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "last to first" : "first to last");
    for (std::size_t k = 0; k < paths.size(); ++k) {
      std::size_t i = backwards ? paths.size() - 1 - k : k;
      SCOPED_TRACE(kCatalogues[i]);
      EXPECT_EQ(viewsInProcess(paths[i]), fresh[i]);
    }
  }
}

}  // namespace

}  // namespace termplan::view
