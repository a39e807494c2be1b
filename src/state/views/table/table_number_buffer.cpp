/*
 * Edits a number's text key by key without parsing it, so "neg" on an empty buffer leaves a lone
 * minus for the digits to follow.
 */
#include "state/views/table/table_number_buffer.h"

namespace numeryx {

bool typeIntoNumberBuffer(std::u16string& buffer, std::u16string_view key) {
  if (key.size() == 1 && ((key[0] >= u'0' && key[0] <= u'9') || key[0] == u'.')) {
    buffer.push_back(key[0]);
  } else if (key == u"neg") {
    if (buffer.starts_with(u'-')) {
      buffer.erase(0, 1);
    } else {
      buffer.insert(buffer.begin(), u'-');
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace numeryx
