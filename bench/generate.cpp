// Writes a benchmark input for one program to standard output, the same for the
// same arguments on every machine (a fixed-seed mt19937, reduced by modulo).
//   bench_generate twinserve|listmeet|heapmerge NUMBERS SEED
//   bench_generate termplan COURSES SEED
//   bench_generate termplan-prerequisites PREREQUISITES SEED
//   bench_generate termplan-unknown PREREQUISITES SEED
//   bench_generate termplan-unknown-among PREREQUISITES SEED
//   bench_generate termplan-cycle COURSES SEED
//   bench_generate termplan-near-ids COURSES SEED
//   bench_generate termplan-chained COURSES SEED
//   bench_generate termplan-long-names COURSES SEED
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

class Numbers {
 public:
  explicit Numbers(unsigned seed) : engine_(seed) {}
  // A value in [low, high].
  long long between(long long low, long long high) {
    return low +
           static_cast<long long>(engine_() % static_cast<unsigned long long>(high - low + 1));
  }

 private:
  std::mt19937 engine_;
};

void twinserve(int n, Numbers& numbers) {
  std::printf("%d\n", n);
  for (int i = 0; i < n; ++i) {
    std::printf("%lld ", numbers.between(-1000000000, 1000000000));
  }
  std::printf("\n");
}

void heapmerge(int n, Numbers& numbers) {
  std::printf("%d\n", n);
  for (int i = 0; i < n; ++i) {
    std::printf("%lld ", numbers.between(1, 1000000000));
  }
  std::printf("\n");
}

// Two sorted sequences of n / 2 values each, drawn from [1, n], each ended by -1.
void listmeet(int n, Numbers& numbers) {
  for (int list = 0; list < 2; ++list) {
    long long value = 0;
    for (int i = 0; i < n / 2; ++i) {
      value += numbers.between(0, 3);
      std::printf("%lld ", value + 1);
    }
    std::printf("-1\n");
  }
}

// Courses with two to six periods, a semester from 0 to 7 and up to two
// prerequisites among the courses before them.
void termplan(int n, Numbers& numbers) {
  std::printf("%d\n", n);
  for (int i = 0; i < n; ++i) {
    std::printf("C%d 课程%d %lld %lld", i, i, numbers.between(2, 6), numbers.between(0, 7));
    int prerequisites = i == 0 ? 0 : static_cast<int>(numbers.between(0, 2));
    for (int p = 0; p < prerequisites; ++p) {
      std::printf(" C%lld", numbers.between(0, i - 1));
    }
    std::printf("\n");
  }
}

// Eight one-period courses, then one course that lists PREREQUISITES of them,
// drawn at random, so ids repeat within its list.
void termplanPrerequisites(int n, Numbers& numbers) {
  const int kListed = 8;
  std::printf("%d\n", kListed + 1);
  for (int i = 0; i < kListed; ++i) {
    std::printf("P%d 先修%d 1 0\n", i, i);
  }
  std::printf("C 课程 2 0");
  for (int p = 0; p < n; ++p) {
    std::printf(" P%lld", numbers.between(0, kListed - 1));
  }
  std::printf("\n");
}

// One course with n prerequisites that name no course, each told on standard error.
void termplanUnknownPrerequisites(int n, Numbers& numbers) {
  std::printf("1\nC 课程 2 0");
  for (int p = 0; p < n; ++p) {
    std::printf(" X%lld", numbers.between(0, 999999999));
  }
  std::printf("\n");
}

// PREREQUISITES / 10 courses, each listing ten prerequisites that name no
// course but are one character off an id that does, so that each is told
// with the id it was likely meant to be.
void termplanUnknownAmong(int n, Numbers& numbers) {
  const int kListed = 10;
  int courses = n / kListed;
  std::printf("%d\n", courses);
  for (int i = 0; i < courses; ++i) {
    std::printf("C%d 课程%d %lld %lld", i, i, numbers.between(1, 3), numbers.between(0, 7));
    for (int p = 0; p < kListed; ++p) {
      std::printf(" D%lld", numbers.between(0, courses - 1));
    }
    std::printf("\n");
  }
}

// COURSES one-period courses on one prerequisite cycle, each waiting for the
// one before it and the first for the last: each told on standard error, and
// the cycle once. The seed is not used.
void termplanCycle(int n) {
  std::printf("%d\nC0 课程0 1 0 C%d\n", n, n - 1);
  for (int i = 1; i < n; ++i) {
    std::printf("C%d 课程%d 1 0 C%d\n", i, i, i - 1);
  }
}

// COURSES courses, every tenth listing a prerequisite one character off
// another course's id, so that the near id is sought among all of them.
void termplanNearIds(int n, Numbers& numbers) {
  std::printf("%d\n", n);
  for (int i = 0; i < n; ++i) {
    std::printf("C%d 课程 1 %lld", i, numbers.between(0, 7));
    if (i % 10 == 0) {
      std::printf(" D%lld", numbers.between(0, n - 1));
    }
    std::printf("\n");
  }
}

// COURSES courses, each a prerequisite of the next: all but the first eight
// run past the eighth semester, each told on standard error with the course
// it waited for.
void termplanChained(int n, Numbers& numbers) {
  std::printf("%d\n", n);
  for (int i = 0; i < n; ++i) {
    std::printf("C%d 课程%d %lld 0", i, i, numbers.between(1, 4));
    if (i > 0) {
      std::printf(" C%d", i - 1);
    }
    std::printf("\n");
  }
}

// COURSES courses with names as long as real ones, each listing one course
// before it: most are put off or run past the eighth semester, and what is
// told of them is longer than a line of a terminal.
void termplanLongNames(int n, Numbers& numbers) {
  std::printf("%d\n", n);
  for (int i = 0; i < n; ++i) {
    std::printf("K%d 高等数学与线性代数%d %lld %lld", i, i, numbers.between(1, 4),
                numbers.between(0, 7));
    if (i > 0) {
      std::printf(" K%lld", numbers.between(0, i - 1));
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench_generate PROGRAM COUNT SEED\n");
    return 2;
  }
  std::string program = argv[1];
  int n = std::atoi(argv[2]);
  Numbers numbers(static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)));
  if (program == "twinserve") {
    twinserve(n, numbers);
  } else if (program == "listmeet") {
    listmeet(n, numbers);
  } else if (program == "heapmerge") {
    heapmerge(n, numbers);
  } else if (program == "termplan") {
    termplan(n, numbers);
  } else if (program == "termplan-prerequisites") {
    termplanPrerequisites(n, numbers);
  } else if (program == "termplan-unknown") {
    termplanUnknownPrerequisites(n, numbers);
  } else if (program == "termplan-unknown-among") {
    termplanUnknownAmong(n, numbers);
  } else if (program == "termplan-cycle") {
    termplanCycle(n);
  } else if (program == "termplan-near-ids") {
    termplanNearIds(n, numbers);
  } else if (program == "termplan-chained") {
    termplanChained(n, numbers);
  } else if (program == "termplan-long-names") {
    termplanLongNames(n, numbers);
  } else {
    std::fprintf(stderr, "bench_generate: unknown program %s\n", argv[1]);
    return 2;
  }
  return 0;
}
