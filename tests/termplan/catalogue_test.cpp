// Loading a catalogue in-process, for what a file on disk cannot easily show.
#include "termplan/reading/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "termplan/tables/tables.h"
#include "tests/termplan/catalogue_reference.h"
#include "tests/termplan/failing_stream.h"
#include "tests/termplan/loaded_catalogue.h"

namespace termplan {

namespace {

// The catalogue is read 64 KiB at a time; each row's read fails only after
// more than a block of course lines, whatever its count line says, and is told
// at the line it fails in: the one after the last '\n', begun or not. A last
// line without its '\n' that the failure cuts, short or longer than a block,
// is no line read whole, even where the count asks for one more course.
TEST(Catalogue, AReadErrorIsNotTakenForTheEndOfTheFile) {
  std::string courses;
  for (int i = 0; courses.size() <= (std::size_t{1} << 17); ++i) {
    courses += "C" + std::to_string(i) + " 课程 1 0\n";
  }
  const auto courseLines = std::count(courses.begin(), courses.end(), '\n');
  const std::string wholeCount = std::to_string(courseLines);
  const std::string cutLines[] = {"", "L 课", "L 课程 1 0 " + std::string(70000, 'P')};
  for (const std::string& before :
       {std::string(), std::string("x\n"), std::string("-1\n"), std::string("99999999999\n"),
        wholeCount + "\n", std::to_string(courseLines + 1) + "\n", std::string(70000, '\n'),
        "\xEF\xBB\xBF" + wholeCount + "\n"}) {
    for (const std::string& cut : cutLines) {
      SCOPED_TRACE(testing::PrintToString(before.substr(0, 20)) + " then " +
                   testing::PrintToString(cut.substr(0, 20)));
      std::string bytes = before;
      bytes += before.size() > 65536 ? "" : courses;
      bytes += cut;
      FailingAfter failing(bytes);
      std::istream file(&failing);
      termplan::Catalogue catalogue;
      const console_io::Status load = loadCatalogue(file, catalogue);
      EXPECT_FALSE(load.ok());
      const auto lineEnds = std::count(bytes.begin(), bytes.end(), '\n');
      EXPECT_EQ(load.context(), "at line " + std::to_string(lineEnds + 1));
    }
  }
}

// A tool that adds a mark to a file that has one makes two; every mark at the
// very start goes, and nothing else does.
TEST(Catalogue, OnlyWholeByteOrderMarksAtTheVeryStartAreSkipped) {
  const struct {
    std::string bytes;
    CatalogueLoad load;
    int courses;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "1\nA 甲 1 0\n",
       CatalogueLoad::kCountMatches, 1},
      {"\xEF\xBB\xBF", CatalogueLoad::kCountDiffers, 0},
      {"\xEF\xBB"
       "1\nA 甲 1 0\n",
       CatalogueLoad::kCountDiffers, 0},
      {"\xEF"
       "1\nA 甲 1 0\n",
       CatalogueLoad::kCountDiffers, 0},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "1\nA 甲 1 0\n",
       CatalogueLoad::kCountMatches, 1},
      {"\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"
       "1\nA 甲 1 0\n",
       CatalogueLoad::kCountMatches, 1},
      {"\xEF\xBB\xBF\xEF\xBB"
       "1\nA 甲 1 0\n",
       CatalogueLoad::kCountDiffers, 0},
      {"\n\xEF\xBB\xBF"
       "1\nA 甲 1 0\n",
       CatalogueLoad::kCountDiffers, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    std::istringstream file(c.bytes);
    termplan::Catalogue catalogue;
    EXPECT_EQ(loadedCatalogue(file, catalogue), c.load);
    EXPECT_EQ(catalogue.courseNum, c.courses);
  }
}

// Pieces of the catalogues people write and the mistakes in them: fields a
// stream reads whole, in part or not at all, and every kind of whitespace.
const char* const kFields[] = {
    "C1", "数学", "4",   "0",   "7",    "-2",         "3abc",         "2.5", "x",
    "-",  "+3",   "007", "+-1", "学时", "2147483648", "-99999999999", "C2",  "\xEF\xBB\xBF",
};
const char* const kSpaces[] = {" ", "  ", "\t", "\r", "\v", "\f", "\xE3\x80\x80", ","};
const char* const kCountLines[] = {"", "x", "-1", "99999999999", "3abc", " \t", "2 extra"};

// A catalogue from `engine`: a count line (right, wrong or unusable), blank
// lines here and there, and course lines of random fields.
std::string randomCatalogue(std::mt19937& engine) {
  auto pick = [&engine](std::size_t bound) { return std::size_t{engine()} % bound; };
  const std::size_t lines = pick(6);
  const std::size_t marks = pick(8);  // one byte-order mark in eight, two in eight
  std::string catalogue = marks == 0   ? "\xEF\xBB\xBF"
                          : marks == 1 ? "\xEF\xBB\xBF\xEF\xBB\xBF"
                                       : "";
  if (pick(8) == 0) {
    catalogue += "\n";
  }
  catalogue += pick(3) == 0 ? kCountLines[pick(std::size(kCountLines))]
                            : std::to_string(static_cast<int>(lines + pick(3)) - 1);
  for (std::size_t line = 0; line < lines; ++line) {
    catalogue += pick(6) == 0 ? "\n\r\n" : "\n";
    for (std::size_t field = pick(7); field > 0; --field) {
      catalogue += kFields[pick(std::size(kFields))];
      catalogue += kSpaces[pick(std::size(kSpaces))];
    }
  }
  if (pick(2) == 0) {
    catalogue += "\n";
  }
  return catalogue;
}

TEST(Catalogue, LoadsAsTheLoadingRulesWrittenPlainlySay) {
  std::mt19937 engine(20261220);
  for (int run = 0; run < 3000; ++run) {
    const std::string bytes = randomCatalogue(engine);
    SCOPED_TRACE(testing::PrintToString(bytes));
    std::istringstream file(bytes);
    termplan::Catalogue catalogue;
    CatalogueLoad load = loadedCatalogue(file, catalogue);
    std::string told = load == CatalogueLoad::kReadError ? "" : reportOfTheFile(catalogue);
    ASSERT_EQ(differenceFrom(referenceCatalogue(bytes), catalogue, load, told), "");
  }
}

}  // namespace

}  // namespace termplan
