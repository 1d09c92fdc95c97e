#pragma once
// What a control calls when something happens to it (a click, a change of its text, a key): the
// control that raised it comes first, so that one handler serves many controls made at run time (the
// add page's rows) without knowing them beforehand. A handler that needs nothing but what it captured
// may leave the sender out. Empty: there is nothing to call.
//
// Questions a control asks its owner (an item's height, a cell's colours) are plain std::functions.

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace vandrel::ui {

template <class Signature>
class Handler;

template <class Result, class Sender, class... Args>
class Handler<Result(Sender&, Args...)> {
 public:
  Handler() = default;

  template <class F>
  requires(!std::same_as<std::remove_cvref_t<F>, Handler>) &&
      std::is_invocable_r_v<Result, F&, Sender&, Args...> Handler(F handler) : call_(std::move(handler)) {}

  template <class F>
  requires(!std::same_as<std::remove_cvref_t<F>, Handler>) &&
      (!std::is_invocable_r_v<Result, F&, Sender&,
                              Args...>)&&std::is_invocable_r_v<Result, F&, Args...> Handler(F handler)
      : call_([handler = std::move(handler)](Sender&, Args... args) mutable -> Result {
          return handler(std::forward<Args>(args)...);
        }) {}

  explicit operator bool() const { return static_cast<bool>(call_); }
  Result operator()(Sender& sender, Args... args) const { return call_(sender, std::forward<Args>(args)...); }

 private:
  std::function<Result(Sender&, Args...)> call_;
};

}  // namespace vandrel::ui
