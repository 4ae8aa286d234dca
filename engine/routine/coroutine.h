#pragma once
// The coroutine support library. Emscripten's libc++ 14 still keeps it under
// <experimental/coroutine>; its clang looks the same names up in std first, so
// they are brought there and the routines spell std:: everywhere.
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
