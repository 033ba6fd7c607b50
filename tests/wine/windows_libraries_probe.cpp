// A Windows program over the libraries termplan-view links, found as the
// windows preset finds them: utf8proc composes and measures a text,
// libxlsxwriter writes it into a workbook and minizip reads the workbook's
// strings back. It prints what each gave, for windows_libraries_test.cpp.
#include <unzip.h>
#include <utf8proc.h>
#include <xlsxwriter.h>

#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// "Cafe" with its accent as a combining mark, after two CJK characters.
const std::string kText = "\u8bfe\u7a0b Cafe\u0301";

// The text in Unicode's composed form (NFC), or what utf8proc found wrong with it.
std::string composed(const std::string& text) {
  utf8proc_uint8_t* result = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                   static_cast<utf8proc_ssize_t>(text.size()), &result,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  if (length < 0) {
    return std::string("utf8proc: ") + utf8proc_errmsg(length);
  }
  std::string out(reinterpret_cast<const char*>(result), static_cast<std::size_t>(length));
  std::free(result);
  return out;
}

// The columns the text takes on a terminal, as utf8proc's widths say.
int columns(const std::string& text) {
  int total = 0;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t codepoint = 0;
    const utf8proc_ssize_t taken = utf8proc_iterate(bytes, left, &codepoint);
    if (taken <= 0) {
      return -1;
    }
    total += utf8proc_charwidth(codepoint);
    bytes += taken;
    left -= taken;
  }
  return total;
}

// The text in cell A1 of the only sheet; what workbook_close said.
std::string writeWorkbook(const std::string& path, const std::string& text) {
  lxw_workbook* workbook = workbook_new(path.c_str());
  if (workbook == nullptr) {
    return "workbook_new failed";
  }
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, "\u8bfe\u7a0b");
  worksheet_write_string(sheet, 0, 0, text.c_str(), nullptr);
  const lxw_error closed = workbook_close(workbook);
  return closed == LXW_NO_ERROR ? "written" : lxw_strerror(closed);
}

// One member of a zip file, whole; or what stopped minizip.
std::string readMember(const std::string& path, const char* member) {
  unzFile zip = unzOpen64(path.c_str());
  if (zip == nullptr) {
    return "unzOpen64 failed";
  }
  std::string bytes;
  if (unzLocateFile(zip, member, 0) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK) {
    bytes = "no member";
  } else {
    char block[4096];
    int got = 0;
    while ((got = unzReadCurrentFile(zip, block, sizeof block)) > 0) {
      bytes.append(block, static_cast<std::size_t>(got));
    }
    if (got < 0 || unzCloseCurrentFile(zip) != UNZ_OK) {
      bytes = "read failed";
    }
  }
  unzClose(zip);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes a workbook with the Windows builds of the viewer's libraries."};
  std::string path = "probe.xlsx";
  app.add_option("--workbook", path, "Where to write the workbook");
  CLI11_PARSE(app, argc, argv);

  const std::string text = composed(kText);
  std::printf("composed: %s\n", text.c_str());
  std::printf("columns: %d\n", columns(text));
  std::printf("workbook: %s\n", writeWorkbook(path, text).c_str());
  std::printf("xl/sharedStrings.xml:\n%s\n", readMember(path, "xl/sharedStrings.xml").c_str());
  return 0;
}
