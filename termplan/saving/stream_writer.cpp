/*
 * Buffers a writer's output on its way to a descriptor.
 */
#include "termplan/saving/stream_writer.h"

#include "console_io/descriptor_sink.h"

namespace termplan {

std::error_code writeThrough(int descriptor, const StreamWriter& write) {
  console_io::DescriptorSink sink(descriptor);
  console_io::OutputBuffer out(sink);
  write(out);
  // Comes before error(), so that a failure writing the last buffered bytes is reported too.
  out.flush();
  return out.error();
}

}  // namespace termplan
