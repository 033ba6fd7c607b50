// The frame a stream program's main runs in: standard input read as numbers,
// standard output buffered, failures told in one line, and the key wait.
#ifndef CONSOLE_IO_STREAM_PROGRAM_H_
#define CONSOLE_IO_STREAM_PROGRAM_H_

#include <ostream>
#include <string_view>

#include "console_io/number_reader.h"
#include "console_io/output_buffer.h"

namespace console_io {

// A program's whole job: reads `in`, writes `out` and returns true, or says on
// `diagnostics` in one line what went wrong and returns false.
using ProgramJob = bool (*)(NumberReader& in, OutputBuffer& out, std::ostream& diagnostics);

// Runs `job` over standard input and output, then waits for a key as a
// console program does. Returns the exit status: 0 when the job went well and
// its output was written, 1 otherwise. Lost output and memory that ran out
// are told on standard error, naming `program`; a job cut short by memory
// writes nothing more than it had already written out.
int runStreamProgram(std::string_view program, ProgramJob job);

}  // namespace console_io

#endif  // CONSOLE_IO_STREAM_PROGRAM_H_
