// A program's standard streams made to carry its UTF-8 bytes as they stand,
// on a screen and elsewhere.
#ifndef CONSOLE_IO_PROGRAM_STREAMS_H_
#define CONSOLE_IO_PROGRAM_STREAMS_H_

namespace console_io {

// On Windows: standard input, output and error in binary mode, so that no
// "\n" becomes "\r\n" and no Ctrl-Z byte ends the input; std::cerr written
// through a DescriptorSink, so that a console shows it in UTF-16; std::cin,
// where it is a console, read in UTF-16 and given as UTF-8, each line ended
// by "\n" and a line that starts with Ctrl-Z ending the input, as a console's
// does. Nothing on POSIX, where the streams carry bytes as they are. Call
// after std::ios_base::sync_with_stdio(false), before anything is read or
// written.
void useUtf8StandardStreams();

// Whether `descriptor` is a terminal: on Windows, a console.
bool isScreen(int descriptor);

}  // namespace console_io

#endif  // CONSOLE_IO_PROGRAM_STREAMS_H_
