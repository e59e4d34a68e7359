#pragma once

// The C++20 coroutine library. The web toolchain's standard library (emscripten's libc++ with
// clang 14) still has it only as <experimental/coroutine>; there its names are brought into
// std, which is where clang 14 looks for them too.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
