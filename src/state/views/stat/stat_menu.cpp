/*
 * Routes a choice in the statistics menu to the variables menu or to the set-up of a kind.
 */
#include "state/views/stat/stat_menu.h"

#include <string>

#include "engine/messages/message_catalog.h"
#include "state/views/menu/menu_keys.h"
#include "state/views/stat/reg_setup_keys.h"
#include "state/views/stat/stat_run.h"

namespace numeryx {

void openStatMenu(CalculatorState& state) { openMenu(state, MenuId::statReg); }

bool applyStatAction(KeyContext& context, std::u16string_view kind) {
  CalculatorState& state = context.state;
  if (kind == u"vars") {
    // Without a run there are no variables to list, so true brings back the main view with the
    // message.
    if (!state.stat.lastComputation) {
      state.errorMessage = messageText(MessageId::noStatistics);
      return true;
    }
    openMenu(state, MenuId::statVars);
    return false;
  }
  // Only names found in the table of kinds may reach the set-up, since compute relies on that.
  if (!isStatKind(kind)) return true;
  openRegSetup(state, kind);
  return false;
}

}  // namespace numeryx
