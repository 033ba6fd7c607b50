#include "termplan-view/attention.h"

#include "termplan/outcome/placement_report.h"
#include "termplan/reading/catalogue_notes.h"
#include "termplan/tables/tables.h"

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

std::string waitingText(const PlacementRecord& record, int course) {
  const CoursePlacement& placement = record.courses[course];
  switch (placement.waiting) {
    case Waiting::kNothing:
      return "";
    case Waiting::kMissingPrerequisite:
    case Waiting::kOnCycle:
    case Waiting::kNoPeriods:
    case Waiting::kPastLastSemester:
      return waitingWords(placement.waiting);
    case Waiting::kForCourse:
      break;
  }
  return "等待未能排课的先修课程" + courses[placement.waitsFor].id;
}

std::string semesterText(int term) {
  return term >= 0 && term < kSemesters
             ? "第" + std::to_string(term + 1) + "学期"
             : "第" + std::to_string(static_cast<long long>(term) + 1) + "学期（超出课表）";
}

// Where blocks of each length go, as the timetable counts periods.
const char* blockPlaces(int length) {
  return length == 3 ? "第3–5节或第8–10节" : "第1–2节或第8–9节";
}

// Why the course moved or what to change, for the statuses that need it.
std::string reasonText(const CoursePlacement& placement) {
  switch (placement.status) {
    case PlacementStatus::kLaterForRoom:
      return semesterText(placement.termRaised) + "的课时已排满";
    case PlacementStatus::kLaterForRun: {
      std::string length = std::to_string(placement.blockLength);
      return semesterText(placement.termRaised) + "没有连续" + length + "节的空位（" + length +
             "节连堂只排在" + blockPlaces(placement.blockLength) + "）";
    }
    case PlacementStatus::kBeforePrerequisite: {
      int before = courses[placement.notAfter].term;
      return "先修课程" + courses[placement.notAfter].id + "排在" + semesterText(before) +
             "：开课学期应写" + std::to_string(before + 1) + "或更大";
    }
    default:
      return "";
  }
}

}  // namespace

std::string attentionDetail(const PlacementRecord& record, int course) {
  const CoursePlacement& placement = record.courses[course];
  const ReadFault& fault = courseSource[course].fault;
  int asked = placement.termAsked < 0 ? 0 : placement.termAsked;
  std::string detail =
      wasRead(fault, CourseField::kTerm) ? "要求" + semesterText(asked) : "开课学期未读入";
  if (placement.termRaised > asked) {
    detail += "，先修课程推到" + semesterText(placement.termRaised);
  }
  std::string reason = reasonText(placement);
  if (!reason.empty()) {
    detail += "；" + reason;
  }
  std::string where = whereItWent(record, placement);
  if (!where.empty()) {
    detail += "；" + where;
  }
  if (placement.status == PlacementStatus::kPartlyPlaced) {
    detail += "；排入" + std::to_string(placement.periodsPlaced) + "/" +
              std::to_string(placement.hoursAsked) + "学时";
  }
  std::string waiting = waitingText(record, course);
  if (!waiting.empty()) {
    detail += "；" + waiting;
  }
  if (placement.status == PlacementStatus::kNotReadWhole) {
    detail += "；第" + std::to_string(courseSource[course].line) + "行有一项未能读取";
  }
  return detail;
}

const char* const kLeftOutStatus = "未读入";

std::string leftOutDetail() {
  return catalogueNotes.countUsable ? "课程总数为" + std::to_string(catalogueNotes.declared)
                                    : "课程总数不可用";
}

std::vector<std::string> catalogueNotices(const PlacementRecord& record) {
  std::vector<std::string> notices;
  std::string encoding = encodingNote(catalogueNotes);
  if (!encoding.empty()) {
    notices.push_back(encoding);
  }
  std::string semesters = semestersNote(record);
  if (!semesters.empty()) {
    notices.push_back(semesters);
  }
  return notices;
}

std::size_t attentionEntries(const PlacementRecord& record) {
  return needingAttention(record).size() + static_cast<std::size_t>(catalogueNotes.leftOut.size());
}
