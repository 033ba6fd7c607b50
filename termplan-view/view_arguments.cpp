#include "termplan-view/view_arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <string>

#include "console_io/shown_text.h"
#include "termplan-view/render_text.h"

namespace termplan::view {

namespace {

const char kUsage[] =
    "Usage: termplan-view [--format text|html|csv|xlsx] [--output FILE] [--width N] [--semester N] "
    "CATALOGUE";

// The lower-case extension of `path`, dot included, or "".
std::string extensionOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return "";
  }
  std::string extension = path.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

ViewFormat formatOfPath(const std::string& path) {
  std::string extension = extensionOf(path);
  if (extension == ".html" || extension == ".htm") {
    return ViewFormat::kHtml;
  }
  if (extension == ".xlsx") {
    return ViewFormat::kXlsx;
  }
  return extension == ".csv" ? ViewFormat::kCsv : ViewFormat::kText;
}

// Whether `path` names a kind of file the viewer does not write, which text
// under its name would only pass off as one.
bool namesAnotherFormat(const std::string& path) {
  static const char* const kOthers[] = {".xls", ".ods", ".pdf", ".doc", ".docx", ".odt", ".json"};
  std::string extension = extensionOf(path);
  return std::any_of(std::begin(kOthers), std::end(kOthers),
                     [&extension](const char* other) { return extension == other; });
}

// "" when `text` is a plain decimal number of columns the text can be fitted
// in, else what is wrong with it.
std::string widthProblem(const std::string& text) {
  std::optional<int> width = plainDecimal(text);
  if (!width) {
    return text + " is not a whole number of columns";
  }
  if (*width < kMinimumTextWidth || *width > kMaximumTextWidth) {
    return "Value " + text + " not in range " + std::to_string(kMinimumTextWidth) + " to " +
           std::to_string(kMaximumTextWidth);
  }
  return "";
}

// `what` quotes the arguments, CLI11's parse errors too, which may hold anything.
int usageError(const std::string& what, std::ostream& err) {
  err << "termplan-view: " << console_io::escapedUnsafe(what) << '\n'
      << kUsage << '\n'
      << "Try 'termplan-view --help'." << '\n';
  return 2;
}

}  // namespace

std::optional<int> plainDecimal(std::string_view text) {
  if (text.empty() || text.size() > 5 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::stoi(std::string(text));
}

std::optional<int> readViewArguments(int argc, char** argv, ViewOptions& options,
                                     console_io::OutputBuffer& out, std::ostream& err) {
  CLI::App app(
      "Shows a course catalogue's timetable as termplan plans it: a grid per\n"
      "semester and what became of every course, as text, a web page, CSV or a\n"
      "spreadsheet file (xlsx).\n"
      "The catalogue's warnings go to standard error, as termplan tells them.",
      "termplan-view");
  app.set_version_flag("--version", std::string("termplan-view ") + VIEW_VERSION);
  const std::map<std::string, ViewFormat> formats = {{"text", ViewFormat::kText},
                                                     {"html", ViewFormat::kHtml},
                                                     {"csv", ViewFormat::kCsv},
                                                     {"xlsx", ViewFormat::kXlsx}};
  std::string format;
  CLI::Option* formatOption =
      app.add_option("--format", format,
                     "the format (default: from --output's extension, else text)")
          ->option_text("text|html|csv|xlsx")
          ->check(CLI::IsMember({"text", "html", "csv", "xlsx"}));
  app.add_option("--output", options.output, "write to FILE, safely, instead of standard output")
      ->option_text("FILE")
      ->check([](const std::string& path) {
        return path.empty() ? std::string("the file name is empty") : std::string();
      });
  std::string width;
  app.add_option("--width", width,
                 "fit text in N columns, at least " + std::to_string(kMinimumTextWidth) +
                     " (default: the terminal's, else 100)")
      ->option_text("N")
      ->check(widthProblem);
  std::string semester;
  app.add_option("--semester", semester, "show semester N alone, as the headings count (1 to 8)")
      ->option_text("N")
      ->check([](const std::string& text) {
        bool plain = text.size() == 1 && text[0] >= '1' && text[0] <= '8';
        return plain ? std::string() : text + " is not a semester from 1 to 8";
      });
  app.add_option("CATALOGUE", options.catalogue, "the course catalogue, as termplan reads it")
      ->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << '\n';
    return 0;
  } catch (const CLI::ParseError& error) {
    return usageError(error.what(), err);
  }
  if (formatOption->count() == 0 && namesAnotherFormat(options.output)) {
    return usageError("--output: " + extensionOf(options.output) +
                          " is not a format termplan-view writes (text, html, csv, xlsx); "
                          "give --format to write one of them under this name",
                      err);
  }
  options.width = width.empty() ? 0 : *plainDecimal(width);
  options.semester = semester.empty() ? 0 : std::stoi(semester);
  options.format = formatOption->count() > 0 ? formats.at(format) : formatOfPath(options.output);
  return std::nullopt;
}

}  // namespace termplan::view
