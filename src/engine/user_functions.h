#pragma once

#include <functional>
#include <map>
#include <string>

namespace numeryx {

// User function name (f, g) to its body in engine syntax, an expression in x.
using UserFunctionMap = std::map<std::u16string, std::u16string, std::less<>>;

}  // namespace numeryx
