#pragma once

#include <utility>

// The one owner of a handle that the system wants closed by hand: a file, a search, a snapshot, a GDI
// object. It is closed exactly once, when its owner goes, on every path out of the scope. `Kind` says
// what an empty handle is and how one is closed:
//   struct Kind { using Handle = ...; static Handle Empty(); static void Close(Handle); };
template <typename Kind>
class UniqueHandle {
 public:
  using Handle = typename Kind::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  ~UniqueHandle() { Reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  bool Valid() const { return handle_ != Kind::Empty(); }
  Handle Get() const { return handle_; }
  operator Handle() const { return handle_; }

  // Closes the handle held, if any, and holds `handle` instead.
  void Reset(Handle handle = Kind::Empty()) {
    if (Valid()) Kind::Close(handle_);
    handle_ = handle;
  }
  // Gives the handle up without closing it.
  Handle Release() { return std::exchange(handle_, Kind::Empty()); }

 private:
  Handle handle_ = Kind::Empty();
};
