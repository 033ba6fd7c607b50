// Running a built program as a user would: bytes on standard input, everything it
// writes captured, in a working directory of the test's choosing.
#ifndef TESTS_SUPPORT_RUN_PROGRAM_H_
#define TESTS_SUPPORT_RUN_PROGRAM_H_

#include <string>

struct ProgramRun {
  std::string out;    // standard output, byte for byte
  std::string err;    // standard error, byte for byte
  int exitCode = -1;  // -1 when the program did not exit normally
  bool timedOut = false;
};

// Runs `program` with no arguments in `workingDirectory` (the current one when
// empty), feeding it `input` and then end of input. A run that outlasts
// `timeoutSeconds` is killed and reported as timed out.
ProgramRun runProgram(const std::string& program, const std::string& input,
                      const std::string& workingDirectory = "", int timeoutSeconds = 60);

// A fresh directory under the system's temporary directory, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

#endif  // TESTS_SUPPORT_RUN_PROGRAM_H_
