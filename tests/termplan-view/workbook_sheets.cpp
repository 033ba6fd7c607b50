/*
 * Turns the XML members of a workbook, already unpacked into a map from path to contents, into
 * LaidOutSheet values by plain text search rather than a real XML parser. laidOutSheets drives it:
 * the styles give a wrap flag for each cell format, the workbook gives the sheets' names and
 * order, and sheetOf fills each sheet from its own member. The tag and attribute helpers beneath
 * hand out views into the members' strings, so those strings must outlive the scan. Numbers go
 * through std::stoi and its kin, which throw on text that holds none.
 */
#include "tests/termplan-view/workbook_sheets.h"

#include <string_view>

namespace termplan::view {

namespace {

std::string unescaped(std::string_view xml) {
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string text;
  // One pass from left to right, never looking again at what it wrote: "&amp;lt;" gives "&lt;",
  // not "<". An entity not in the table is copied as it stands.
  for (std::size_t at = 0; at < xml.size();) {
    bool replaced = false;
    for (const auto& [entity, c] : kEntities) {
      if (xml.substr(at, entity.size()) == entity) {
        text += c;
        at += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      text += xml[at++];
    }
  }
  return text;
}

// The value of attribute `name` in the tag `tag`, or "".
std::string attribute(std::string_view tag, const std::string& name) {
  // The leading space keeps a short name from matching the end of a longer one, as "r" would in
  // another attribute ending in r.
  const std::string opening = " " + name + "=\"";
  std::size_t at = tag.find(opening);
  if (at == std::string_view::npos) {
    return "";
  }
  at += opening.size();
  return unescaped(tag.substr(at, tag.find('"', at) - at));
}

// Each tag named `name` in `xml` (its "<name ...>" or "<name .../>") with
// what it holds up to its closing tag, or "" when it closes itself.
std::vector<std::pair<std::string_view, std::string_view>> elements(std::string_view xml,
                                                                    const std::string& name) {
  std::vector<std::pair<std::string_view, std::string_view>> found;
  const std::string opening = "<" + name;
  const std::string closing = "</" + name + ">";
  for (std::size_t at = xml.find(opening); at != std::string_view::npos;
       at = xml.find(opening, at + 1)) {
    // The search for "<c" also stops at "<col" and "<cols"; the character after the name tells
    // them apart.
    const char after = xml[at + opening.size()];
    if (after != ' ' && after != '>' && after != '/') {
      continue;  // a longer name
    }
    const std::size_t end = xml.find('>', at);
    std::string_view tag = xml.substr(at, end + 1 - at);
    std::string_view held;
    // The character before '>' is '/' in a tag that closes itself, which leaves `held` empty.
    if (tag[tag.size() - 2] != '/') {
      const std::size_t close = xml.find(closing, end);
      held = xml.substr(end + 1, close - end - 1);
    }
    found.emplace_back(tag, held);
  }
  return found;
}

// "B12" as (12, 2).
CellPlace placeOf(const std::string& reference) {
  int column = 0;
  std::size_t at = 0;
  for (; at < reference.size() && reference[at] >= 'A' && reference[at] <= 'Z'; ++at) {
    // Letters count in base 26 with A as 1 and no zero: "AB" is 1 * 26 + 2 = 28.
    column = column * 26 + (reference[at] - 'A' + 1);
  }
  return {std::stoi(reference.substr(at)), column};
}

// Whether each of the workbook's cell formats, by number, wraps its text.
std::vector<bool> wrappingFormats(const std::string& styles) {
  std::vector<bool> wraps;
  const auto xfs = elements(styles, "cellXfs");
  if (xfs.empty()) {
    return wraps;
  }
  // Only the formats inside cellXfs count, in order, because a cell's "s" is an index into that
  // list; an xf from elsewhere in the styles would shift the numbers.
  for (const auto& [tag, held] : elements(xfs.front().second, "xf")) {
    wraps.push_back(held.find("wrapText=\"1\"") != std::string_view::npos);
  }
  return wraps;
}

LaidOutSheet sheetOf(const std::string& name, const std::string& xml,
                     const std::vector<bool>& wraps) {
  LaidOutSheet sheet;
  sheet.name = name;
  for (const auto& [tag, held] : elements(xml, "col")) {
    const double width = std::stod(attribute(tag, "width"));
    // One col tag covers a run of columns: min 2 and max 4 set the same width for 2, 3 and 4.
    for (int c = std::stoi(attribute(tag, "min")); c <= std::stoi(attribute(tag, "max")); ++c) {
      sheet.widths[c] = width;
    }
  }
  for (const auto& [tag, held] : elements(xml, "row")) {
    const std::string height = attribute(tag, "ht");
    if (!height.empty()) {
      sheet.heights[std::stoi(attribute(tag, "r"))] = std::stod(height);
    }
  }
  for (const auto& [tag, held] : elements(xml, "c")) {
    SheetCell cell;
    const std::string format = attribute(tag, "s");
    // A cell without "s" has format 0.
    const std::size_t number = format.empty() ? 0 : std::stoul(format);
    cell.wraps = number < wraps.size() && wraps[number];
    cell.isText = attribute(tag, "t") == "inlineStr";
    // Inline text sits in a "t" element, any other value in "v"; a cell with neither keeps "".
    const auto texts = elements(held, cell.isText ? "t" : "v");
    if (!texts.empty()) {
      cell.text = unescaped(texts.front().second);
    }
    sheet.cells[placeOf(attribute(tag, "r"))] = cell;
  }
  for (const auto& [tag, held] : elements(xml, "mergeCell")) {
    const std::string range = attribute(tag, "ref");
    const std::size_t colon = range.find(':');
    // For "A1:C2" this gives (1, 1) and (2, 3). Without a colon, npos + 1 wraps to 0, so both ends
    // are the same cell.
    sheet.merged.emplace_back(placeOf(range.substr(0, colon)), placeOf(range.substr(colon + 1)));
  }
  for (const auto& [tag, held] : elements(xml, "oddHeader")) {
    sheet.header = unescaped(held);
  }
  for (const auto& [tag, held] : elements(xml, "oddFooter")) {
    sheet.footer = unescaped(held);
  }
  return sheet;
}

}  // namespace

double LaidOutSheet::widthOf(int column) const {
  auto found = widths.find(column);
  return found == widths.end() ? 8.43 : found->second;
}

double LaidOutSheet::heightOf(int row) const {
  auto found = heights.find(row);
  return found == heights.end() ? 15 : found->second;
}

// Only a range's first cell finds it; any other cell inside the range comes back alone.
std::pair<CellPlace, CellPlace> LaidOutSheet::rangeAt(CellPlace place) const {
  for (const auto& range : merged) {
    if (range.first == place) {
      return range;
    }
  }
  return {place, place};
}

std::vector<LaidOutSheet> laidOutSheets(const std::map<std::string, std::string>& members) {
  std::vector<LaidOutSheet> sheets;
  auto book = members.find("xl/workbook.xml");
  auto styles = members.find("xl/styles.xml");
  if (book == members.end() || styles == members.end()) {
    return sheets;
  }
  const std::vector<bool> wraps = wrappingFormats(styles->second);
  // The library names the sheets' members by their order in the workbook.
  for (const auto& [tag, held] : elements(book->second, "sheet")) {
    // The size before the push gives the number: the first sheet reads sheet1.xml.
    auto xml = members.find("xl/worksheets/sheet" + std::to_string(sheets.size() + 1) + ".xml");
    if (xml == members.end()) {
      // One absent member discards the sheets already read too.
      return {};
    }
    sheets.push_back(sheetOf(attribute(tag, "name"), xml->second, wraps));
  }
  for (const auto& [tag, held] : elements(book->second, "definedName")) {
    if (attribute(tag, "name") == "_xlnm.Print_Titles") {
      // localSheetId counts from 0 in workbook order, so it indexes `sheets` directly, once all of
      // them are in.
      const std::size_t sheet = std::stoul(attribute(tag, "localSheetId"));
      const std::string titles = unescaped(held);
      if (sheet < sheets.size()) {
        // Keeps what follows the last '!': "Plan!$1:$1" gives "$1:$1".
        sheets[sheet].repeatedRows = titles.substr(titles.rfind('!') + 1);
      }
    }
  }
  return sheets;
}

LaidOutSheet sheetNamed(const std::vector<LaidOutSheet>& sheets, const std::string& name) {
  for (const LaidOutSheet& sheet : sheets) {
    if (sheet.name == name) {
      return sheet;
    }
  }
  return {};
}

}  // namespace termplan::view
