// An event handler of a control or a timer: a free function of the
// application that receives the application's own object. The toolkit only
// keeps handlers and hands them back; it never knows what they receive.
#pragma once

#include <cstddef>
#include <stdexcept>

namespace kz {

class Handler {
 public:
  constexpr Handler() = default;
  constexpr Handler(std::nullptr_t) {}
  template <class Context>
  Handler(void (*fn)(Context&)) : fn_(reinterpret_cast<Erased>(fn)), context_(fn ? &tag<Context> : nullptr) {}

  explicit operator bool() const { return fn_ != nullptr; }

  // Calls the handler with `context`. A handler written for another type of
  // object is refused rather than called with the wrong one.
  template <class Context>
  void operator()(Context& context) const {
    if (context_ != &tag<Context>) throw std::logic_error("handler called with an object of another type");
    reinterpret_cast<void (*)(Context&)>(fn_)(context);
  }

 private:
  using Erased = void (*)();
  // One address per type of object, the same in every translation unit.
  template <class Context>
  static constexpr char tag = 0;

  Erased fn_ = nullptr;
  const char* context_ = nullptr;
};

}  // namespace kz
