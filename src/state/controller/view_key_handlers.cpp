#include "state/controller/view_key_handlers.h"

#include <array>
#include <cstddef>

#include "state/views/convert/convert_keys.h"
#include "state/views/data/data_editor_keys.h"
#include "state/views/distr/distr_form_keys.h"
#include "state/views/distr/distr_result_keys.h"
#include "state/views/expr/expr_keys.h"
#include "state/views/main/main_view_keys.h"
#include "state/views/menu/menu_keys.h"
#include "state/views/mode/mode_menu.h"
#include "state/views/op/op_editor.h"
#include "state/views/reset/reset_menu.h"
#include "state/views/stat/reg_setup_keys.h"
#include "state/views/stat/stat_results_keys.h"
#include "state/views/table/function_editor_keys.h"
#include "state/views/table/table_setup_keys.h"
#include "state/views/table/table_view_keys.h"

namespace numeryx {
namespace {

// Switched off, only "on" reaches the view (the controller drops every other key unnotified);
// it returns to the main view as it was.
KeyResult handleOffKey(KeyContext& context, std::u16string_view key) {
  if (key == u"on") context.state.view = CalcView::main;
  return KeyResult::consumed;
}

struct ViewKeyHandler {
  CalcView view;
  KeyHandler handler;
};

constexpr auto kViewKeyHandlers = std::to_array<ViewKeyHandler>({
    {CalcView::main, handleMainKey},
    {CalcView::menu, handleMenuKey},
    {CalcView::dataEditor, handleDataEditorKey},
    {CalcView::statResults, handleStatResultsKey},
    {CalcView::exprEdit, handleExprEditKey},
    {CalcView::exprPrompt, handleExprPromptKey},
    {CalcView::tableEditFn, handleFunctionEditorKey},
    {CalcView::tableSetup, handleTableSetupKey},
    {CalcView::tableView, handleTableViewKey},
    {CalcView::distrForm, handleDistrFormKey},
    {CalcView::distrResult, handleDistrResultKey},
    {CalcView::distrModeSelect, handleDistrModeSelectKey},
    {CalcView::regSetup, handleRegSetupKey},
    {CalcView::modeMenu, handleModeMenuKey},
    {CalcView::convertSubMenu, handleConvertSubMenuKey},
    {CalcView::setOpEdit, handleOpEditKey},
    {CalcView::resetMenu, handleResetMenuKey},
    {CalcView::resetConfirm, handleResetConfirmKey},
    {CalcView::off, handleOffKey},
});

constexpr bool listsEveryViewInOrder() {
  for (std::size_t i = 0; i < kViewKeyHandlers.size(); ++i) {
    if (static_cast<std::size_t>(kViewKeyHandlers[i].view) != i) return false;
  }
  return true;
}

static_assert(kViewKeyHandlers.size() == kCalcViewCount, "one handler for every view");
static_assert(listsEveryViewInOrder(), "the handlers follow the order of CalcView");

}  // namespace

KeyHandler viewKeyHandler(CalcView view) {
  return kViewKeyHandlers[static_cast<std::size_t>(view)].handler;
}

}  // namespace numeryx
