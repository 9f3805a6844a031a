#pragma once

#include <cstddef>

namespace vesmarot::test {

// Bytes the program has asked of operator new so far (this test binary counts every allocation):
// a measure of the work a call does that, unlike a clock, is the same under sanitizers and on a
// loaded machine.
std::size_t AllocatedBytes();

}  // namespace vesmarot::test
