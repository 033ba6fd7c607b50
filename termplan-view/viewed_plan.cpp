#include "termplan-view/viewed_plan.h"

#include <fstream>
#include <streambuf>
#include <vector>

#include "termplan/outcome/placement_report.h"
#include "termplan/reading/catalogue_file.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/scheduling/schedule.h"
#include "termplan/tables/warnings.h"

namespace termplan::view {

namespace {

// Where the warnings go as they are told: into a string that keeps them, or
// on to a stream; either way in pieces of 64 KiB, as a catalogue can give a
// warning for each of a million lines, each told in several insertions.
class WarningSink : public std::streambuf {
 public:
  // REQUIRES: exactly one of `keep` and `passTo`, which outlives the sink.
  WarningSink(std::string* keep, std::ostream* passTo)
      : keep_(keep), passTo_(passTo), buffer_(kBufferSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  WarningSink(const WarningSink&) = delete;
  WarningSink& operator=(const WarningSink&) = delete;
  // What was told reaches the stream even when running out of memory cuts
  // the telling short, as it would have told line by line.
  ~WarningSink() override {
    if (passTo_ != nullptr) {
      handOn();
    }
  }

 protected:
  int_type overflow(int_type c) override {
    handOn();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override {
    handOn();
    return 0;
  }

 private:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 16;

  void handOn() {
    auto waiting = static_cast<std::size_t>(pptr() - pbase());
    if (keep_ != nullptr) {
      keep_->append(pbase(), waiting);
    } else {
      passTo_->write(pbase(), static_cast<std::streamsize>(waiting));
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }

  std::string* keep_;
  std::ostream* passTo_;
  std::vector<char> buffer_;
};

}  // namespace

console_io::Status planCatalogue(const std::string& path, bool keepWarnings, std::ostream& err,
                                 ViewedPlan& plan) {
  plan.path = path;
  std::ifstream file;
  console_io::Status opened = openCatalogueFile(file, path);
  if (!opened.ok()) {
    return opened;
  }
  // Kept, the warnings are told once whole: nothing is told of a catalogue
  // that cannot be read to its end.
  WarningSink sink(keepWarnings ? &plan.warnings : nullptr, keepWarnings ? nullptr : &err);
  std::ostream told(&sink);
  Warnings warnings(told);
  console_io::Status read = loadCatalogueFile(file, path, plan.catalogue, warnings);
  told.flush();
  if (!read.ok()) {
    plan.warnings.clear();
    return read;
  }
  // The progress lines are termplan's dialogue, not part of the view.
  std::ostream progress(nullptr);
  schedulePlan(plan, progress);
  tellPlacements(plan, warnings);
  told.flush();
  if (keepWarnings) {
    err << plan.warnings;
  }
  err.flush();
  return {};
}

}  // namespace termplan::view
