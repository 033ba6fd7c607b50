/*
 * Turns the command line into a ViewOptions, or into an exit status when the run ends here. CLI11
 * stores --output, --watch and CATALOGUE straight into the options, while --format, --width and
 * --semester land in local strings that callbacks check during the parse and that are converted
 * after it. Between the two steps the extension of the output name is weighed against --format.
 * The result is empty when the program should go on, 0 once help or the version is written, and 2
 * after a usage error.
 */
#include "termplan-view/view_arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>

#include "console_io/shown_text.h"
#include "termplan-view/render_text.h"

namespace termplan::view {

namespace {

// Written by hand and printed with every usage error; --help prints CLI11's own text, so a new
// option has to be added here as well.
const char kUsage[] =
    "Usage: termplan-view [--format text|html|csv|xlsx] [--output FILE] [--width N] [--semester N] "
    "[--watch] CATALOGUE";

// The extensions the viewer writes, in any case, and the format each names.
struct Extension {
  const char* dotted;
  ViewFormat format;
};
// Spelt in lower case, because formatNamedBy lowers the given extension before comparing. Messages
// list a format's extensions in this order.
constexpr Extension kExtensions[] = {{".txt", ViewFormat::kText},
                                     {".html", ViewFormat::kHtml},
                                     {".htm", ViewFormat::kHtml},
                                     {".csv", ViewFormat::kCsv},
                                     {".xlsx", ViewFormat::kXlsx}};

// The extension of the file name `path` ends in, dot included and as it is
// written, or "" where that name has no dot: a dot in a folder's name is
// none.
std::string extensionOf(const std::string& path) {
  std::size_t nameStart = path.find_last_of('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  // In "plans.d/week" the last dot is at 5 and the name starts at 8, so there is no extension;
  // "week.tar.CSV" gives ".CSV", and "week." gives ".", which is refused later as unknown.
  std::size_t dot = path.find_last_of('.');
  return dot == std::string::npos || dot < nameStart ? std::string() : path.substr(dot);
}

// The format `extension` names, of those the viewer writes.
std::optional<ViewFormat> formatNamedBy(const std::string& extension) {
  std::string lower = extension;
  // Taken as unsigned char because std::tolower is undefined for the negative values a plain char
  // may hold in a non-ASCII name.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Extension& known : kExtensions) {
    if (lower == known.dotted) {
      return known.format;
    }
  }
  return std::nullopt;
}

// "text", "html", "csv" or "xlsx", as --format names `format`.
std::string formatName(ViewFormat format) {
  switch (format) {
    case ViewFormat::kHtml:
      return "html";
    case ViewFormat::kCsv:
      return "csv";
    case ViewFormat::kXlsx:
      return "xlsx";
    case ViewFormat::kText:
      break;
  }
  return "text";
}

// ".html or .htm", the extensions that name `format`.
std::string extensionsOf(ViewFormat format) {
  std::string named;
  for (const Extension& known : kExtensions) {
    if (known.format == format) {
      named += named.empty() ? known.dotted : std::string(" or ") + known.dotted;
    }
  }
  return named;
}

// "" when `text` is a plain decimal number of columns the text can be fitted
// in, else what is wrong with it.
std::string widthProblem(const std::string& text) {
  // Called by CLI11 as the check of --width, where an empty result means the value is accepted.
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

// Digits alone, so a sign, a space or a fraction gives nothing. Five characters at most keep the
// value to 99999, which std::stoi can always return: "00080" is 80, but "000080" is refused.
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
  // Needs every name that the IsMember check below accepts, since formats.at throws for a missing
  // one.
  const std::map<std::string, ViewFormat> formats = {{"text", ViewFormat::kText},
                                                     {"html", ViewFormat::kHtml},
                                                     {"csv", ViewFormat::kCsv},
                                                     {"xlsx", ViewFormat::kXlsx}};
  std::string format;
  // Kept so that count() can tell after the parse whether --format was given at all.
  CLI::Option* formatOption =
      app.add_option("--format", format,
                     "the format (default: the one --output's extension names, else text)")
          ->option_text("text|html|csv|xlsx")
          ->check(CLI::IsMember({"text", "html", "csv", "xlsx"}));
  app.add_option("--output", options.output,
                 "write to FILE, safely, instead of standard output. The extension, in\n"
                 "any case, names the format: .txt text, .html or .htm html, .csv csv,\n"
                 ".xlsx xlsx. A FILE with none gets --format's, else text; any other\n"
                 "extension, or one that names another format than --format, is refused")
      ->option_text("FILE")
      ->check([](const std::string& path) {
        // An empty options.output stands for standard output, so an empty name must not pass as a
        // file.
        return path.empty() ? std::string("the file name is empty") : std::string();
      });
  // Held as typed, so that plainDecimal alone decides what counts as a number.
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
        // One digit exactly, so "08" and "+3" are refused too.
        bool plain = text.size() == 1 && text[0] >= '1' && text[0] <= '8';
        return plain ? std::string() : text + " is not a semester from 1 to 8";
      });
  app.add_flag("--watch", options.watch,
               "plan again each time the catalogue is saved, until Ctrl-C: the grid drawn\n"
               "again on the terminal, or FILE written again whole (a page reloads itself)");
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
  // A file gets the format its extension names, or, where it has none, the
  // one --format names, else text: never one it does not name.
  const std::string extension = extensionOf(options.output);
  const std::optional<ViewFormat> named = formatNamedBy(extension);
  // No format was found either for a name without an extension, which goes on, or for an unknown
  // one such as ".pdf", which stops here.
  if (!extension.empty() && !named) {
    return usageError("--output: termplan-view writes no file ending in " + extension +
                          ": end the name in .txt, .html, .htm, .csv or .xlsx, or give it no "
                          "extension",
                      err);
  }
  // The count is tested before the lookup, because an absent --format leaves an empty string that
  // formats.at would throw on.
  if (named && formatOption->count() > 0 && *named != formats.at(format)) {
    return usageError("--output: a file ending in " + extension + " holds " + formatName(*named) +
                          ", not the " + format + " that --format asks for: end the name in " +
                          extensionsOf(formats.at(format)) + ", or give it no extension",
                      err);
  }
  // 0 stands for a width not given, which textWidth then chooses itself. Otherwise widthProblem
  // has already accepted this text, so plainDecimal holds a value.
  options.width = width.empty() ? 0 : *plainDecimal(width);
  options.semester = semester.empty() ? 0 : std::stoi(semester);
  // "plan" with --format csv becomes CSV, "plan.htm" without --format becomes HTML, and with
  // neither to go by it is text.
  options.format =
      formatOption->count() > 0 ? formats.at(format) : named.value_or(ViewFormat::kText);
  return std::nullopt;
}

}  // namespace termplan::view
