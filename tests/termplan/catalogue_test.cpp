// Loading a catalogue in-process, for what a file on disk cannot easily show.
#include "catalogue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "failing_stream.h"
#include "tables.h"

namespace {

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { resetTables(); }
  void TearDown() override { resetTables(); }
};

TEST_F(Catalogue, AReadErrorIsNotTakenForTheEndOfTheFile) {
  for (const char* before : {"", "2\nA 甲 1 0\n", "1\nA 甲 1 0\n"}) {
    SCOPED_TRACE(before);
    resetTables();
    FailingAfter bytes(before);
    std::istream file(&bytes);
    EXPECT_EQ(loadCatalogue(file), CatalogueLoad::kReadError);
  }
}

TEST_F(Catalogue, OnlyAWholeByteOrderMarkIsSkipped) {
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
       CatalogueLoad::kCountDiffers, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    resetTables();
    std::istringstream file(c.bytes);
    EXPECT_EQ(loadCatalogue(file), c.load);
    EXPECT_EQ(courseNum, c.courses);
  }
}

}  // namespace
