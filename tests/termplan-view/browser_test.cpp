// The sample catalogue's page as HTML Tidy reads it, and as Chromium lays it out: read back from
// the laid-out page by a script that only this test adds to its copy, which writes what it measured
// into the page that Chromium then dumps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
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

// What the checker wrote, from Chromium's dump of the page, the dump's
// escapes of &, < and > undone.
std::string findingsOf(const std::string& dom) {
  std::size_t start = dom.find("<pre id=\"findings\">");
  std::size_t end = dom.find("</pre>", start);
  if (start == std::string::npos || end == std::string::npos) {
    return "";
  }
  start += std::string("<pre id=\"findings\">").size();
  std::string findings;
  for (std::size_t at = start; at < end;) {
    bool undone = false;
    for (const auto& [escape, c] :
         {std::pair<std::string_view, char>{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}}) {
      if (dom.compare(at, escape.size(), escape) == 0) {
        findings += c;
        at += escape.size();
        undone = true;
        break;
      }
    }
    if (!undone) {
      findings += dom[at++];
    }
  }
  return findings;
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

// Headless Chromium with a profile of its own in `dir`, before what it is to do.
std::vector<std::string> chromiumIn(const TempDir& dir) {
  std::vector<std::string> chromium = {
      CHROMIUM_PATH, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--hide-scrollbars",
      // so that a checker may look into a page it frames
      "--allow-file-access-from-files", "--user-data-dir=" + dir.file("profile")};
  // Chromium will not start as root without it; the tests' users are not root.
  if (geteuid() == 0) {
    chromium.insert(chromium.begin() + 1, "--no-sandbox");
  }
  return chromium;
}

// What the checker script in `file` (a page in `dir`) writes into it when
// Chromium lays it out in a window `size` wide and high ("700,900"); "" when
// Chromium gave nothing.
std::string findingsInChromium(const std::string& file, const std::string& size,
                               const TempDir& dir) {
  std::vector<std::string> chromium = chromiumIn(dir);
  chromium.insert(chromium.end(), {"--window-size=" + size, "--virtual-time-budget=5000",
                                   "--dump-dom", "file://" + dir.file(file)});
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

// The page as printed on one sheet of A4 landscape within its 1 cm margins
// (277 by 190 mm): framed at that width, its print rules made to hold on the
// screen. It writes the height of a sheet, then for each semester with
// courses the height of what its sheet holds (from the end of the previous
// such semester, after which the page breaks, or from the top), and the
// height of what follows the last of them.
const char kPaper[] = R"(<!DOCTYPE html>
<html><body style="margin: 0">
<iframe id="paper" src="page.html" style="width: 277mm; height: 190mm; border: 0"></iframe>
<script>
document.getElementById('paper').addEventListener('load', function () {
  const page = this.contentDocument;
  for (const sheet of page.styleSheets) {
    for (const rule of sheet.cssRules) {
      if (rule.media && rule.media.mediaText === 'print') {
        rule.media.mediaText = 'all';
      }
    }
  }
  const lines = ['sheet ' + this.getBoundingClientRect().height];
  let from = 0;
  page.querySelectorAll('section.semester:not(.empty)').forEach(function (section) {
    const bottom = section.getBoundingClientRect().bottom;
    lines.push('semester ' + section.id.replace('semester-', '') + ' ' + (bottom - from));
    from = bottom;
  });
  lines.push('rest ' + (page.querySelector('main').getBoundingClientRect().bottom - from));
  const findings = document.createElement('pre');
  findings.id = 'findings';
  findings.textContent = lines.join('\n');
  document.body.appendChild(findings);
});
</script>
</body></html>
)";

// The pages of a PDF that Chromium wrote: its page objects, each "/Type /Page"
// where the page tree's nodes are "/Type /Pages".
int pagesOfPdf(const std::string& pdf) {
  const std::string kPage = "/Type /Page";
  int pages = 0;
  for (std::size_t at = pdf.find(kPage); at != std::string::npos; at = pdf.find(kPage, at + 1)) {
    pages += pdf.compare(at, kPage.size() + 1, kPage + "s") != 0 ? 1 : 0;
  }
  return pages;
}

// Printed, a programme of 62 courses (semesters of 3 to 12 courses, real names
// up to 20 characters long, some of them wrapping in their cells) takes a
// page for each semester, its grid and its list together, and the pages that
// what follows needs: no list runs on alone onto a page of its own.
TEST(TermplanViewInABrowser, PrintedEachSemesterTakesOnePage) {
  if (!chromiumIsThere()) {
    GTEST_SKIP() << "Chromium is not installed; scripts/install-packages brings it";
  }
  TempDir dir;
  writeFile(dir.file("catalogue.txt"), readFile(FIXTURES_DIR "/programme_of_62_courses.txt"));
  ProgramRun page = runView({"--format", "html", "catalogue.txt"}, dir.path());
  ASSERT_EQ(page.exitCode, 0);
  writeFile(dir.file("page.html"), page.out);
  writeFile(dir.file("paper.html"), kPaper);
  std::istringstream findings(findingsInChromium("paper.html", "1200,900", dir));
  double sheet = 0;
  double rest = 0;
  int semesters = 0;
  for (std::string kind; findings >> kind;) {
    if (kind == "sheet") {
      findings >> sheet;
    } else if (kind == "semester") {
      int semester = 0;
      double height = 0;
      findings >> semester >> height;
      EXPECT_LE(height, sheet) << "semester " << semester << " is taller than a page";
      ++semesters;
    } else if (kind == "rest") {
      findings >> rest;
    }
  }
  EXPECT_EQ(semesters, 8);
  ASSERT_GT(sheet, 0);
  const int restPages = static_cast<int>(std::ceil(rest / sheet));
  EXPECT_EQ(restPages, 1);

  std::vector<std::string> print = chromiumIn(dir);
  print.insert(print.end(), {"--no-pdf-header-footer", "--print-to-pdf=" + dir.file("page.pdf"),
                             "file://" + dir.file("page.html")});
  RunOptions options;
  options.timeoutSeconds = 120;
  ProgramRun printed = runCommand(print, options);
  EXPECT_FALSE(printed.timedOut);
  EXPECT_EQ(pagesOfPdf(readFile(dir.file("page.pdf"))), semesters + restPages) << printed.err;
}

// A phone's screen framing the page, as kPhone does: for each semester, how
// many times its shown text says a day or the semester has no course, and
// over the lists by day, how many names wrap and how many lines of a name or
// id start left of where its periods end.
const char kPhoneDays[] = R"(<!DOCTYPE html>
<html><body style="margin: 0">
<iframe id="phone" src="page.html" style="width: 390px; height: 844px; border: 0"></iframe>
<script>
document.getElementById('phone').addEventListener('load', function () {
  const page = this.contentDocument;
  const lines = [];
  page.querySelectorAll('section.semester').forEach(function (section) {
    lines.push('said ' + section.id.replace('semester-', '') + ' ' +
               (section.innerText.split('没有课程').length - 1));
  });
  let wrapped = 0;
  let under = 0;
  page.querySelectorAll('div.days li').forEach(function (entry) {
    const periods = entry.querySelector('.periods').getBoundingClientRect();
    const name = entry.querySelector('.course > bdi');
    if (new Set(Array.from(name.getClientRects(), function (line) { return line.top; })).size > 1) {
      ++wrapped;
    }
    entry.querySelectorAll('.course bdi').forEach(function (text) {
      Array.from(text.getClientRects()).forEach(function (line) {
        if (line.left < periods.right) {
          ++under;
        }
      });
    });
  });
  lines.push('wrapped ' + wrapped);
  lines.push('under ' + under);
  const findings = document.createElement('pre');
  findings.id = 'findings';
  findings.textContent = lines.join('\n');
  document.body.appendChild(findings);
});
</script>
</body></html>
)";

// On a phone, the days of a semester with no course are named once, and a
// semester with none says so once; a name that wraps goes on under itself,
// never under its periods.
TEST(TermplanViewInABrowser, OnAPhoneEmptyDaysAreSaidOnceAndNamesHang) {
  if (!chromiumIsThere()) {
    GTEST_SKIP() << "Chromium is not installed; scripts/install-packages brings it";
  }
  const struct {
    const char* what;
    std::string catalogue;
    bool someWrap;
  } cases[] = {
      {"a programme of 62 courses", readFile(FIXTURES_DIR "/programme_of_62_courses.txt"), true},
      {"semesters with no course", "2\nA 甲 3 0\nB 乙 2 2\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    writeFile(dir.file("catalogue.txt"), c.catalogue);
    ASSERT_EQ(runTermplan("catalogue.txt", dir.path()).exitCode, 0);
    const Grid grid = gridOfTimetable(readFile(dir.file("output.txt")));
    ProgramRun page = runView({"--format", "html", "catalogue.txt"}, dir.path());
    ASSERT_EQ(page.exitCode, 0);
    writeFile(dir.file("page.html"), page.out);
    writeFile(dir.file("phone.html"), kPhoneDays);
    std::istringstream findings(findingsInChromium("phone.html", "700,900", dir));
    std::map<std::string, int> found;
    int semesters = 0;
    for (std::string kind; findings >> kind;) {
      if (kind != "said") {
        findings >> found[kind];
        continue;
      }
      int semester = 0;
      int said = 0;
      findings >> semester >> said;
      ASSERT_TRUE(semester >= 1 && semester <= 8);
      bool someDayFree = false;
      for (const auto& day : grid[static_cast<std::size_t>(semester - 1)]) {
        someDayFree =
            someDayFree || std::all_of(day.begin(), day.end(),
                                       [](const std::string& cell) { return cell.empty(); });
      }
      EXPECT_EQ(said, someDayFree ? 1 : 0) << "semester " << semester;
      ++semesters;
    }
    EXPECT_EQ(semesters, 8);
    EXPECT_EQ(found["wrapped"] > 0, c.someWrap) << found["wrapped"];
    EXPECT_EQ(found["under"], 0);
  }
}

// axe-core run in the page framed `WIDTH` pixels wide, the frame as tall as
// the page so that all of it is on the screen: a line for each element in
// violation of a rule, and the number of rules that passed.
const char kAxe[] = R"(<!DOCTYPE html>
<html><body style="margin: 0">
<iframe id="screen" src="page.html" style="width: WIDTHpx; height: 800px; border: 0"></iframe>
<script>
document.getElementById('screen').addEventListener('load', function () {
  const frame = this;
  const page = frame.contentDocument;
  frame.style.height = page.documentElement.scrollHeight + 'px';
  const axe = page.createElement('script');
  axe.src = 'AXE';
  axe.onload = function () {
    frame.contentWindow.axe.run(page, {resultTypes: ['violations']}).then(function (results) {
      const lines = ['passed ' + results.passes.length];
      results.violations.forEach(function (rule) {
        rule.nodes.forEach(function (node) {
          lines.push('violation ' + rule.id + ' ' + node.target.join(' '));
        });
      });
      const findings = document.createElement('pre');
      findings.id = 'findings';
      findings.textContent = lines.join('\n');
      document.body.appendChild(findings);
    });
  };
  page.head.appendChild(axe);
});
</script>
</body></html>
)";

std::string replaced(std::string text, const std::string& what, const std::string& with) {
  text.replace(text.find(what), what.size(), with);
  return text;
}

// axe-core finds nothing to fault on a phone or a laptop's screen: contrast,
// headings in order, every text inside a landmark, one main.
TEST(TermplanViewInABrowser, AxeFindsNothingOnAPhoneOrALaptop) {
  if (!chromiumIsThere()) {
    GTEST_SKIP() << "Chromium is not installed; scripts/install-packages brings it";
  }
  if (access(AXE_CORE_PATH, R_OK) != 0) {
    GTEST_SKIP() << "axe-core is not installed at " AXE_CORE_PATH
                    "; scripts/install-packages brings it";
  }
  const std::string programme = readFile(FIXTURES_DIR "/programme_of_62_courses.txt");
  const std::string small = "2\nA 甲 3 0\nB 乙 2 2 Z\n";  // empty semesters, a warning
  const struct {
    const char* what;
    const std::string& catalogue;
    const char* width;
  } cases[] = {
      {"the programme on a phone", programme, "390"},
      {"the programme on a laptop", programme, "1366"},
      {"empty semesters on a phone", small, "390"},
      {"empty semesters on a laptop", small, "1366"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    writeFile(dir.file("catalogue.txt"), c.catalogue);
    ProgramRun page = runView({"--format", "html", "catalogue.txt"}, dir.path());
    ASSERT_EQ(page.exitCode, 0);
    writeFile(dir.file("page.html"), page.out);
    writeFile(dir.file("axe.html"), replaced(replaced(kAxe, "WIDTH", c.width), "AXE",
                                             std::string("file://") + AXE_CORE_PATH));
    std::istringstream findings(findingsInChromium("axe.html", "1400,900", dir));
    int passed = 0;
    std::string violations;
    for (std::string line; std::getline(findings, line);) {
      if (line.rfind("passed ", 0) == 0) {
        passed = std::stoi(line.substr(7));
      } else {
        violations += line + "\n";
      }
    }
    EXPECT_GT(passed, 0);
    EXPECT_EQ(violations, "");
  }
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
