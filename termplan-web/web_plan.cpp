#include "termplan-web/web_plan.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

#include "console_io/output_buffer.h"
#include "console_io/shown_text.h"
#include "console_io/sinks.h"
#include "console_io/status.h"
#include "termplan-view/render_csv.h"
#include "termplan-view/render_html.h"
#include "termplan-view/render_xlsx.h"
#include "termplan-view/viewed_plan.h"
#include "termplan/timetable.h"

namespace termplan::web {

namespace {

// Writes what `render` writes into a string, through the OutputBuffer the
// programs write files through.
template <typename Render>
std::string rendered(Render render) {
  std::string bytes;
  {
    console_io::StringSink sink(bytes);
    console_io::OutputBuffer out(sink);
    render(out);
  }
  return bytes;
}

// Where the catalogue's file is made, its name as the person's.
constexpr char kCatalogueFolder[] = "/catalogue";

}  // namespace

WebPlan planBytes(const std::string& name, std::string_view bytes) {
  assert(!name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string::npos);
  WebPlan web;
  // The catalogue is read as the programs read one, from a file: in the
  // module's memory, gone once planned. In a folder of its own, so that a
  // catalogue named tmp or dev is no folder of the module's own.
  mkdir(kCatalogueFolder, 0700);
  if (chdir(kCatalogueFolder) != 0) {
    web.failure = "termplan-view: cannot hold " + name + " in memory";
    return web;
  }
  {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
      web.failure = "termplan-view: cannot hold " + name + " in memory";
      std::remove(name.c_str());
      return web;
    }
  }
  view::ViewedPlan plan;
  std::ostringstream report;
  console_io::Status status = view::planCatalogue(name, report, plan);
  std::remove(name.c_str());
  web.report = report.str();
  if (!status.ok()) {
    web.failure = "termplan-view: " + status.message();
    return web;
  }
  web.planned = true;
  web.html = rendered([&plan](console_io::OutputBuffer& out) { view::renderHtml(plan, out); });
  web.timetable = rendered([&plan](console_io::OutputBuffer& out) {
    writeTimetable(plan.catalogue, plan.schedule, out);
  });
  web.csv = rendered([&plan](console_io::OutputBuffer& out) { view::renderCsv(plan, out); });
  web.plan = std::move(plan);
  return web;
}

// libxlsxwriter writes only to a file by name: here one in the module's
// memory, read back and removed.
WebWorkbook workbookOf(const WebPlan& web, const std::string& folder,
                       const std::string& shownName) {
  assert(web.planned);
  WebWorkbook workbook;
  const std::string path = folder + "/workbook.xlsx";
  console_io::Status written = view::renderXlsx(web.plan, {path, shownName, folder});
  if (written.ok()) {
    std::ifstream file(path, std::ios::binary);
    workbook.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    workbook.written = !file.bad() && file.is_open();
    if (!workbook.written) {
      written = console_io::Status("cannot write " + console_io::escapedUnsafe(shownName),
                                   std::make_error_code(std::errc::io_error));
    }
  }
  std::remove(path.c_str());
  if (!workbook.written) {
    workbook.bytes.clear();
    workbook.failure = "termplan-view: " + written.message();
  }
  return workbook;
}

}  // namespace termplan::web
