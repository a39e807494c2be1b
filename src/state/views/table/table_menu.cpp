/*
 * Starts the function editor at f for "edit"; other actions go back to the main view.
 */
#include "state/views/table/table_menu.h"

#include "state/views/table/function_editor_keys.h"

namespace numeryx {

bool applyTableAction(KeyContext& context, std::u16string_view action) {
  if (action != u"edit") return true;
  openFunctionEditor(context.state, u"f");
  return false;
}

}  // namespace numeryx
