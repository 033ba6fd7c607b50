// The WebAssembly module's calls for the page's script: a catalogue's bytes
// in, the last plan's page, files, workbook and report out as bytes in the
// module's memory.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <new>
#include <string>
#include <string_view>

#include "termplan-web/web_plan.h"

namespace {

// The last catalogue's plan, which the page reads out right after planning.
termplan::web::WebPlan& lastPlan() {
  static termplan::web::WebPlan plan;
  return plan;
}

// The last workbook asked for, made of the last plan.
termplan::web::WebWorkbook& lastWorkbook() {
  static termplan::web::WebWorkbook workbook;
  return workbook;
}

// The parts the page reads, by number.
enum Part {
  kHtml = 0,
  kTimetable = 1,
  kCsv = 2,
  kReport = 3,
  kFailure = 4,
  kWorkbook = 5,
  kWorkbookFailure = 6
};

const std::string* part(int which) {
  termplan::web::WebPlan& plan = lastPlan();
  switch (which) {
    case kHtml:
      return &plan.html;
    case kTimetable:
      return &plan.timetable;
    case kCsv:
      return &plan.csv;
    case kReport:
      return &plan.report;
    case kFailure:
      return &plan.failure;
    case kWorkbook:
      return &lastWorkbook().bytes;
    case kWorkbookFailure:
      return &lastWorkbook().failure;
    default:
      return nullptr;
  }
}

}  // namespace

extern "C" {

// Plans the `size` bytes at `bytes` as the file `name` (NUL-terminated);
// 1 when planned, 0 when the catalogue could not be read (the failure part
// says why). What the last call made is dropped first.
EMSCRIPTEN_KEEPALIVE int termplanWebPlan(const char* name, const char* bytes, std::size_t size) {
  lastWorkbook() = termplan::web::WebWorkbook();
  lastPlan() = termplan::web::WebPlan();
  try {
    lastPlan() = termplan::web::planBytes(name, std::string_view(bytes, size));
  } catch (const std::bad_alloc&) {
    lastPlan() = termplan::web::WebPlan();
    lastPlan().failure = "termplan-view: out of memory";
  }
  return lastPlan().planned ? 1 : 0;
}

// Makes the last plan's workbook, which a failure names `shownName`
// (NUL-terminated); 1 when written, 0 when not (the workbook failure part
// says why, as does a plan not made).
EMSCRIPTEN_KEEPALIVE int termplanWebWorkbook(const char* shownName) {
  lastWorkbook() = termplan::web::WebWorkbook();
  if (!lastPlan().planned) {
    lastWorkbook().failure = "termplan-view: no catalogue is planned";
    return 0;
  }
  try {
    lastWorkbook() = termplan::web::workbookOf(lastPlan(), "/tmp", shownName);
  } catch (const std::bad_alloc&) {
    lastWorkbook() = termplan::web::WebWorkbook();
    lastWorkbook().failure = "termplan-view: out of memory";
  }
  return lastWorkbook().written ? 1 : 0;
}

// Where a part of the last plan starts, and how many bytes it has.
EMSCRIPTEN_KEEPALIVE const char* termplanWebPart(int which) {
  const std::string* bytes = part(which);
  return bytes == nullptr ? nullptr : bytes->data();
}
EMSCRIPTEN_KEEPALIVE std::size_t termplanWebPartSize(int which) {
  const std::string* bytes = part(which);
  return bytes == nullptr ? 0 : bytes->size();
}

}  // extern "C"
