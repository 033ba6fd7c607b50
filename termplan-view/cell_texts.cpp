#include "termplan-view/cell_texts.h"

#include <algorithm>
#include <cstddef>

#include "termplan-view/display_width.h"

namespace termplan::view {

namespace {

// The columns of a name, four characters, that it keeps before an id goes
// beside it in a block of one period.
constexpr int kNameBesideId = 8;

// The name, a space and the id, the name having room first: the id goes
// beside it only where the name keeps all of itself, or kNameBesideId
// columns of itself.
std::string nameAndId(const CellCourse& course, int columns) {
  int idColumns = displayWidthUpTo(course.id, columns + 1);
  int nameColumns = displayWidthUpTo(course.name, kNameBesideId);
  if (idColumns + 1 + nameColumns > columns) {
    return fittedMiddle(course.name, columns);
  }
  return fittedMiddle(course.name, columns - idColumns - 1) + " " + printable(course.id);
}

// The bytes every one of a group's texts has at its start, and at its end.
struct Shared {
  std::size_t head;
  std::size_t tail;
};

// Reads each text no further than what the first one shares with those
// before it.
Shared sharedBy(const std::vector<std::string_view>& texts) {
  Shared shared{texts[0].size(), texts[0].size()};
  for (std::string_view text : texts) {
    std::size_t head = 0;
    while (head < shared.head && head < text.size() && text[head] == texts[0][head]) {
      ++head;
    }
    std::size_t tail = 0;
    while (tail < shared.tail && tail < text.size() &&
           text[text.size() - 1 - tail] == texts[0][texts[0].size() - 1 - tail]) {
      ++tail;
    }
    shared = {head, tail};
  }
  return shared;
}

// `text` cut to `columns`, keeping what the group's others do not all share.
std::string apart(std::string_view text, const Shared& shared, int columns) {
  std::size_t to = text.size() - std::min(shared.tail, text.size());
  return fittedAround(text, shared.head, to, columns);
}

// Finds the groups of `members` that `shown(m)` shows alike and calls
// `refit(group)` with each, again while some are alike, at most `rounds`
// times: each call shows its group otherwise where it still can.
template <typename Shown, typename Refit>
void tellApart(std::vector<int> members, int rounds, Shown shown, Refit refit) {
  std::vector<std::vector<int>> groups;
  for (int round = 0; round < rounds; ++round) {
    std::sort(members.begin(), members.end(),
              [&shown](int a, int b) { return shown(a) < shown(b); });
    groups.clear();
    for (std::size_t i = 0; i < members.size();) {
      std::size_t j = i + 1;
      while (j < members.size() && shown(members[j]) == shown(members[i])) {
        ++j;
      }
      if (j - i > 1) {
        groups.emplace_back(members.begin() + static_cast<std::ptrdiff_t>(i),
                            members.begin() + static_cast<std::ptrdiff_t>(j));
      }
      i = j;
    }
    if (groups.empty()) {
      return;
    }
    for (const std::vector<int>& group : groups) {
      refit(group);
    }
  }
}

// What the group's names and ids each share.
struct GroupShares {
  Shared names;
  Shared ids;
};

GroupShares sharesOf(const std::vector<CellCourse>& courses, const std::vector<int>& group) {
  std::vector<std::string_view> names;
  std::vector<std::string_view> ids;
  for (int member : group) {
    names.push_back(courses[static_cast<std::size_t>(member)].name);
    ids.push_back(courses[static_cast<std::size_t>(member)].id);
  }
  return {sharedBy(names), sharedBy(ids)};
}

// The line of a block of one period in its `form`, from 1: the part of the
// name the group does not share; the id whole beside the name, where it
// leaves the name two columns; the part of the id the group does not share.
std::string lineInForm(const CellCourse& course, int form, const GroupShares& shares, int columns) {
  if (form == 1) {
    return apart(course.name, shares.names, columns);
  }
  int idColumns = displayWidthUpTo(course.id, columns + 1);
  if (form == 2 && idColumns + 3 <= columns) {
    return fittedMiddle(course.name, columns - idColumns - 1) + " " + printable(course.id);
  }
  return apart(course.id, shares.ids, columns);
}

// The blocks of one period, from nameAndId on.
void oneLines(const std::vector<CellCourse>& courses, int columns, std::vector<CellText>& texts) {
  constexpr int kLastForm = 3;
  constexpr int kRounds = 2 * kLastForm;  // room for those drawn in by another's new form
  std::vector<int> members;
  for (std::size_t i = 0; i < courses.size(); ++i) {
    if (courses[i].onePeriod) {
      members.push_back(static_cast<int>(i));
      texts[i].line = nameAndId(courses[i], columns);
    }
  }
  std::vector<int> form(courses.size(), 0);
  const auto shown = [&texts](int m) -> const std::string& {
    return texts[static_cast<std::size_t>(m)].line;
  };
  tellApart(members, kRounds, shown, [&](const std::vector<int>& group) {
    const GroupShares shares = sharesOf(courses, group);
    for (int member : group) {
      const auto m = static_cast<std::size_t>(member);
      // A form that shows it as the last one did is passed over.
      while (form[m] < kLastForm) {
        std::string next = lineInForm(courses[m], ++form[m], shares, columns);
        if (next != texts[m].line) {
          texts[m].line = std::move(next);
          break;
        }
      }
    }
  });
}

// The longer blocks, from the name and the id each cut from the middle on:
// then the part of the id the group does not share, then the part of the
// name too.
void twoLines(const std::vector<CellCourse>& courses, int columns, std::vector<CellText>& texts) {
  constexpr int kLastForm = 2;
  constexpr int kRounds = 2 * kLastForm;
  std::vector<int> members;
  std::vector<std::string> both(courses.size());  // the two lines, told apart as one
  for (std::size_t i = 0; i < courses.size(); ++i) {
    if (courses[i].longer) {
      members.push_back(static_cast<int>(i));
      texts[i].name = fittedMiddle(courses[i].name, columns);
      texts[i].id = fittedMiddle(courses[i].id, columns);
      both[i] = texts[i].name + '\n' + texts[i].id;
    }
  }
  std::vector<int> form(courses.size(), 0);
  const auto shown = [&both](int m) -> const std::string& {
    return both[static_cast<std::size_t>(m)];
  };
  tellApart(members, kRounds, shown, [&](const std::vector<int>& group) {
    const GroupShares shares = sharesOf(courses, group);
    for (int member : group) {
      const auto m = static_cast<std::size_t>(member);
      while (form[m] < kLastForm) {
        ++form[m];
        if (form[m] == 1) {
          texts[m].id = apart(courses[m].id, shares.ids, columns);
        } else {
          texts[m].name = apart(courses[m].name, shares.names, columns);
        }
        std::string next = texts[m].name + '\n' + texts[m].id;
        if (next != both[m]) {
          both[m] = std::move(next);
          break;
        }
      }
    }
  });
}

}  // namespace

std::vector<CellText> cellTexts(const std::vector<CellCourse>& courses, int columns) {
  std::vector<CellText> texts(courses.size());
  oneLines(courses, columns, texts);
  twoLines(courses, columns, texts);
  return texts;
}

}  // namespace termplan::view
