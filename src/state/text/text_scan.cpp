/*
 * Rewrites a text in one left-to-right pass, copying the stretches between matches and putting the
 * replacement where each match stood.
 */
#include "state/text/text_scan.h"

namespace numeryx::text_scan {

std::u16string replaceAll(std::u16string_view text, std::u16string_view from,
                          std::u16string_view to) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t done = 0;
  for (auto at = text.find(from); at != std::u16string_view::npos; at = text.find(from, done)) {
    out.append(text.substr(done, at - done));
    out.append(to);
    // `from` must not be empty, as the search moves on by its length. Replacing "aa" by "b" turns
    // "aaa" into "ba".
    done = at + from.size();
  }
  out.append(text.substr(done));
  return out;
}

}  // namespace numeryx::text_scan
