#include "termplan-view/attention.h"

#include <charconv>

#include "termplan/outcome/placement_report.h"
#include "termplan/reading/encoding_check.h"
#include "termplan/tables/tables.h"

namespace termplan::view {

const char* const kDayNames[5] = {"周一", "周二", "周三", "周四", "周五"};

std::vector<int> needingAttention(const PlacementRecord& record) {
  std::vector<int> attention;
  for (int i = 0; i < record.courses.size(); ++i) {
    if (record.courses[i].status != PlacementStatus::kPlacedAsAsked) {
      attention.push_back(i);
    }
  }
  return attention;
}

namespace {

// Appends what a course never placed waits on, if anything, after "；".
void appendWaiting(std::string& out, const Catalogue& catalogue, const CoursePlacement& placement) {
  switch (placement.waiting) {
    case Waiting::kNothing:
      return;
    case Waiting::kMissingPrerequisite:
    case Waiting::kOnCycle:
    case Waiting::kNoPeriods:
    case Waiting::kPastLastSemester:
      out += "；";
      out += waitingWords(placement.waiting);
      return;
    case Waiting::kForCourse:
      break;
  }
  out += "；等待未能排课的先修课程";
  out += catalogue.courses[placement.waitsFor].id;
}

void appendNumber(std::string& out, long long number) {
  char digits[24];
  std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
  out.append(digits, static_cast<std::size_t>(end.ptr - digits));
}

void appendSemester(std::string& out, int term) {
  out += "第";
  appendNumber(out, static_cast<long long>(term) + 1);
  out += term >= 0 && term < kSemesters ? "学期" : "学期（超出课表）";
}

// Where blocks of each length go, as the timetable counts periods.
const char* blockPlaces(int length) {
  return length == 3 ? "第3–5节或第8–10节" : "第1–2节或第8–9节";
}

// Appends why the course moved or what to change, after "；", for the statuses that need it.
void appendReason(std::string& out, const Plan& plan, const CoursePlacement& placement) {
  switch (placement.status) {
    case PlacementStatus::kLaterForRoom:
      out += "；";
      appendSemester(out, placement.termRaised);
      out += "的课时已排满";
      return;
    case PlacementStatus::kLaterForRun:
      out += "；";
      appendSemester(out, placement.termRaised);
      out += "没有连续";
      appendNumber(out, placement.blockLength);
      out += "节的空位（";
      appendNumber(out, placement.blockLength);
      out += "节连堂只排在";
      out += blockPlaces(placement.blockLength);
      out += "）";
      return;
    case PlacementStatus::kBeforePrerequisite: {
      int before = plan.schedule.term[placement.notAfter];
      out += "；先修课程";
      out += plan.catalogue.courses[placement.notAfter].id;
      out += "排在";
      appendSemester(out, before);
      out += "：开课学期应写";
      appendNumber(out, static_cast<long long>(before) + 1);
      out += "或更大";
      return;
    }
    default:
      return;
  }
}

}  // namespace

void appendAttentionDetail(std::string& out, const Plan& plan, int course) {
  const PlacementRecord& record = plan.record;
  const CoursePlacement& placement = record.courses[course];
  const ReadFault& fault = plan.catalogue.courseSource[course].fault;
  int asked = placement.termAsked < 0 ? 0 : placement.termAsked;
  if (wasRead(fault, CourseField::kTerm)) {
    out += "要求";
    appendSemester(out, asked);
  } else {
    out += "开课学期未读入";
  }
  if (placement.termRaised > asked) {
    out += "，先修课程推到";
    appendSemester(out, placement.termRaised);
  }
  appendReason(out, plan, placement);
  std::string where = whereItWent(record, placement);
  if (!where.empty()) {
    out += "；";
    out += where;
  }
  if (placement.status == PlacementStatus::kPartlyPlaced) {
    out += "；排入";
    appendNumber(out, placement.periodsPlaced);
    out += "/";
    appendNumber(out, placement.hoursAsked);
    out += "学时";
  }
  appendWaiting(out, plan.catalogue, placement);
  if (placement.status == PlacementStatus::kNotReadWhole) {
    out += "；第";
    appendNumber(out, plan.catalogue.courseSource[course].line);
    out += "行有一项未能读取";
  }
}

std::string attentionDetail(const Plan& plan, int course) {
  std::string detail;
  appendAttentionDetail(detail, plan, course);
  return detail;
}

const char* const kLeftOutStatus = "未读入";

std::string leftOutDetail(const CatalogueNotes& notes) {
  return notes.countUsable ? "课程总数为" + std::to_string(notes.declared) : "课程总数不可用";
}

std::vector<std::string> catalogueNotices(const Plan& plan) {
  std::vector<std::string> notices;
  std::string encoding = encodingNote(plan.catalogue.notes);
  if (!encoding.empty()) {
    notices.push_back(encoding);
  }
  std::string semesters = semestersNote(plan.record);
  if (!semesters.empty()) {
    notices.push_back(semesters);
  }
  return notices;
}

std::size_t attentionEntries(const Plan& plan) {
  return needingAttention(plan.record).size() +
         static_cast<std::size_t>(plan.catalogue.notes.leftOut.size());
}

}  // namespace termplan::view
