#pragma once

// Whether this test was built under AddressSanitizer (the sanitizer tree),
// which makes every start of a child process several times slower and
// cannot run under a small address-space limit.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLORY_UNDER_ASAN
#endif
#endif

namespace Sanitizers {

#ifdef QUILLORY_UNDER_ASAN
constexpr bool active = true;
#else
constexpr bool active = false;
#endif

} // namespace Sanitizers
