#pragma once

namespace pneumora::bench {

// A size from the kernel's status file of this process ("VmRSS:" for the resident set, "VmHWM:" for its
// peak), in MB; 0 when it cannot be read.
double statusMegabytes(const char* field);

} // namespace pneumora::bench
