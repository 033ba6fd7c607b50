// The sample catalogue's page as HTML Tidy reads it, and as Chromium lays it out: read back from
// the laid-out page by a script that only this test adds to its copy, which writes what it measured
// into the page that Chromium then dumps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/termplan-view/view_support.h"

namespace termplan::view {

namespace {

// Appended to the page before </body>. It finds each block's day and periods
// from where it was drawn against the headers, not from the markup.
const char kChecker[] = R"(<script id="checker">
(function () {
  const lines = [];
  const tables = document.querySelectorAll('table.grid');
  lines.push('tables ' + tables.length);
  let overflowing = 0;
  tables.forEach(function (table, semester) {
    const days = Array.from(table.querySelectorAll('thead th')).slice(1);
    const periods = Array.from(table.querySelectorAll('tbody th'));
    lines.push('grid ' + semester + ' days ' + days.length + ' periods ' + periods.length);
    table.querySelectorAll('td').forEach(function (cell) {
      if (cell.scrollWidth > cell.clientWidth + 1 || cell.scrollHeight > cell.clientHeight + 1) {
        ++overflowing;
      }
    });
    table.querySelectorAll('td.block').forEach(function (cell) {
      const box = cell.getBoundingClientRect();
      const middle = (box.left + box.right) / 2;
      const day = days.findIndex(function (d) {
        const r = d.getBoundingClientRect();
        return r.left <= middle && middle <= r.right;
      });
      const near = function (a, b) { return Math.abs(a - b) < 2; };
      const first = periods.findIndex(function (p) { return near(p.getBoundingClientRect().top, box.top); });
      const last = periods.findIndex(function (p) { return near(p.getBoundingClientRect().bottom, box.bottom); });
      lines.push('block ' + semester + ' ' + day + ' ' + first + ' ' + last + ' ' + cell.rowSpan + ' ' +
                 cell.querySelector('.name').textContent + cell.querySelector('.id').textContent);
    });
  });
  lines.push('overflowing ' + overflowing);
  lines.push('scripts ' + document.querySelectorAll('script:not(#checker)').length);
  const findings = document.createElement('pre');
  findings.id = 'findings';
  findings.textContent = lines.join('\n');
  document.body.appendChild(findings);
})();
</script>
)";

// What the checker wrote, from Chromium's dump of the page.
std::string findingsOf(const std::string& dom) {
  std::size_t start = dom.find("<pre id=\"findings\">");
  std::size_t end = dom.find("</pre>", start);
  if (start == std::string::npos || end == std::string::npos) {
    return "";
  }
  start += std::string("<pre id=\"findings\">").size();
  return dom.substr(start, end - start);
}

using Block = std::tuple<int, int, int, int, std::string>;  // semester, day, first, last, text

// The blocks of termplan's timetable: runs of one text down a day's periods.
std::set<Block> blocksOf(const Grid& grid) {
  std::set<Block> blocks;
  for (std::size_t s = 0; s < 8; ++s) {
    for (std::size_t d = 0; d < 5; ++d) {
      const auto& periods = grid[s][d];
      for (std::size_t p = 0; p < 10;) {
        std::size_t last = p;
        while (last + 1 < 10 && periods[last + 1] == periods[p]) {
          ++last;
        }
        if (!periods[p].empty()) {
          blocks.emplace(static_cast<int>(s), static_cast<int>(d), static_cast<int>(p),
                         static_cast<int>(last), periods[p]);
        }
        p = last + 1;
      }
    }
  }
  return blocks;
}

// What the checker script in `file` (a page in `dir`) writes into it when
// Chromium lays it out in a window `size` wide and high ("700,900"); "" when
// Chromium gave nothing.
std::string findingsInChromium(const std::string& file, const std::string& size,
                               const TempDir& dir) {
  std::vector<std::string> chromium = {
      CHROMIUM_PATH, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--hide-scrollbars",
      // so that a checker may look into a page it frames
      "--allow-file-access-from-files", "--user-data-dir=" + dir.file("profile"),
      "--window-size=" + size, "--virtual-time-budget=5000", "--dump-dom",
      "file://" + dir.file(file)};
  // Chromium will not start as root without it; the tests' users are not root.
  if (geteuid() == 0) {
    chromium.insert(chromium.begin() + 1, "--no-sandbox");
  }
  RunOptions options;
  options.timeoutSeconds = 120;
  ProgramRun dump = runCommand(chromium, options);
  EXPECT_FALSE(dump.timedOut);
  EXPECT_FALSE(findingsOf(dump.out).empty()) << dump.err;
  return findingsOf(dump.out);
}

bool chromiumIsThere() {
  return !std::string(CHROMIUM_PATH).empty() && access(CHROMIUM_PATH, X_OK) == 0;
}

TEST(TermplanViewInABrowser, TheSamplePageIsLaidOutAsTheTimetable) {
  if (!chromiumIsThere()) {
    GTEST_SKIP() << "Chromium is not installed; scripts/install-packages brings it";
  }
  TempDir dir;
  writeFile(dir.file("catalogue.txt"), readFile(SAMPLE_CATALOGUE));
  ASSERT_EQ(runTermplan("catalogue.txt", dir.path()).exitCode, 0);
  std::set<Block> expected = blocksOf(gridOfTimetable(readFile(dir.file("output.txt"))));

  ProgramRun page = runView({"--format", "html", "catalogue.txt"}, dir.path());
  ASSERT_EQ(page.exitCode, 0);
  std::string checked = page.out;
  checked.insert(checked.rfind("</body>"), kChecker);
  writeFile(dir.file("page.html"), checked);
  std::istringstream findings(findingsInChromium("page.html", "700,900", dir));
  ASSERT_FALSE(findings.str().empty());

  std::set<Block> drawn;
  int grids = 0;
  for (std::string line; std::getline(findings, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "tables") {
      int tables = 0;
      words >> tables;
      EXPECT_EQ(tables, 8);
    } else if (kind == "grid") {
      int semester = 0;
      int days = 0;
      int periods = 0;
      std::string word;
      words >> semester >> word >> days >> word >> periods;
      EXPECT_EQ(days, 5) << line;
      EXPECT_EQ(periods, 10) << line;
      ++grids;
    } else if (kind == "block") {
      int semester = 0;
      int day = 0;
      int first = 0;
      int last = 0;
      int span = 0;
      std::string text;
      words >> semester >> day >> first >> last >> span >> text;
      EXPECT_EQ(span, last - first + 1) << line;
      drawn.emplace(semester, day, first, last, text);
    } else if (kind == "overflowing" || kind == "scripts") {
      int count = -1;
      words >> count;
      EXPECT_EQ(count, 0) << line;
    }
  }
  EXPECT_EQ(grids, 8);
  EXPECT_EQ(drawn, expected);
}

// A phone's screen, 390 px wide, framing the page: headless Chromium makes
// no window narrower than 500 px. It writes how much wider than the screen the
// page is, how many ids it shows and how many of them break across lines, and
// how many lines of text its tallest entry of what needs attention takes.
const char kPhone[] = R"(<!DOCTYPE html>
<html><body style="margin: 0">
<iframe id="phone" src="page.html" style="width: 390px; height: 844px; border: 0"></iframe>
<script>
document.getElementById('phone').addEventListener('load', function () {
  const page = this.contentDocument;
  const screen = this.contentWindow;
  const lines = [];
  lines.push('wider ' + Math.max(0, page.documentElement.scrollWidth - screen.innerWidth));
  let broken = 0;
  let ids = 0;
  page.querySelectorAll('div.days .id, table.attention td:nth-child(2)').forEach(function (e) {
    ++ids;
    if (e.getClientRects().length > 1) {
      ++broken;
    }
  });
  lines.push('ids ' + ids);
  lines.push('broken ' + broken);
  let tallest = 0;
  page.querySelectorAll('table.attention tbody tr').forEach(function (row) {
    const line = row.querySelector('td').getClientRects()[0].height;
    tallest = Math.max(tallest, Math.round(row.getBoundingClientRect().height / line));
  });
  lines.push('tallest ' + tallest);
  const findings = document.createElement('pre');
  findings.id = 'findings';
  findings.textContent = lines.join('\n');
  document.body.appendChild(findings);
});
</script>
</body></html>
)";

TEST(TermplanViewInABrowser, OnAPhoneNothingIsWiderThanTheScreenAndNoIdBreaks) {
  if (!chromiumIsThere()) {
    GTEST_SKIP() << "Chromium is not installed; scripts/install-packages brings it";
  }
  TempDir dir;
  // The sample with four courses asking for semesters their prerequisites
  // pass, so that the page lists them.
  writeFile(dir.file("catalogue.txt"), readFile(FIXTURES_DIR "/four_courses_moved.txt"));
  ProgramRun page = runView({"--format", "html", "catalogue.txt"}, dir.path());
  ASSERT_EQ(page.exitCode, 0);
  writeFile(dir.file("page.html"), page.out);
  writeFile(dir.file("phone.html"), kPhone);
  std::istringstream findings(findingsInChromium("phone.html", "700,900", dir));
  std::map<std::string, int> found;
  for (std::string kind; findings >> kind;) {
    findings >> found[kind];
  }
  EXPECT_EQ(found["wider"], 0);
  EXPECT_EQ(found["ids"], 50);  // the catalogue's 46 blocks and the 4 courses that need attention
  EXPECT_EQ(found["broken"], 0);
  // Its line, id, name and status on one line, what happened on two, and the
  // entry's border and padding.
  EXPECT_LE(found["tallest"], 4);
}

TEST(TermplanViewPage, TheSamplePagePassesTidy) {
  if (std::string(TIDY_PATH).empty()) {
    GTEST_SKIP() << "HTML Tidy is not installed; scripts/install-packages brings it";
  }
  TempDir dir;
  writeFile(dir.file("catalogue.txt"), readFile(SAMPLE_CATALOGUE));
  ASSERT_EQ(runView({"--output", "page.html", "catalogue.txt"}, dir.path()).exitCode, 0);
  ProgramRun tidy = runCommand({TIDY_PATH, "-errors", "-q", dir.file("page.html")}, RunOptions());
  EXPECT_EQ(tidy.exitCode, 0) << tidy.err;
  EXPECT_EQ(tidy.err, "");
}

}  // namespace

}  // namespace termplan::view
