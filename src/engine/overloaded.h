#pragma once

namespace numeryx {

// One callable from several lambdas, for std::visit over a variant.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Compilers without class template argument deduction for aggregates need the guide.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace numeryx
