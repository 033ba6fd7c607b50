// The MinGW-w64 builds of the libraries termplan-view links, through a Windows
// program over them run under wine: each must give what it gives on Linux.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace {

TEST(WindowsLibraries, ComposeMeasureWriteAndReadBackATextOfTheCatalogue) {
  TempDir folder;
  RunOptions options;
  options.workingDirectory = folder.path();
  const ProgramRun run = runProgram(PROGRAM_PATH, options);

  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);
  // 课 and 程 take two columns each; the accent, composed into é, none of its own.
  EXPECT_EQ(run.out,
            "composed: \u8bfe\u7a0b Caf\u00e9\n"
            "columns: 9\n"
            "workbook: written\n"
            "xl/sharedStrings.xml:\n"
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "count=\"1\" uniqueCount=\"1\"><si><t>\u8bfe\u7a0b Caf\u00e9</t></si></sst>\n");
  // The workbook stays where the program wrote it, a zip file.
  EXPECT_EQ(readFile(folder.file("probe.xlsx")).substr(0, 4), std::string("PK\x03\x04", 4));
}

}  // namespace
