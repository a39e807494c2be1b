#pragma once

#include <string>
#include <string_view>

namespace numeryx {

// A digit or the point is appended to a number being typed; "neg" takes away a leading minus or
// puts one there. False for every other key.
bool typeIntoNumberBuffer(std::u16string& buffer, std::u16string_view key);

}  // namespace numeryx
