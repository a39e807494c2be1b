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
void handleOffKey(KeyContext& context, std::u16string_view key) {
  if (key == u"on") context.state.view = CalcView::main;
}

using Takes = SecondPolicy::Takes;

// 2nd mode is quit in the menus; the keys a menu takes as they are leave 2nd armed.
constexpr SecondPolicy kMenuSecond{
    .takes = Takes::listedKeys, .keys = {u"mode"}, .staysArmed = true};

constexpr auto kViewKeys = std::to_array<ViewKeys>({
    {CalcView::main, handleMainKey, handleMainKeyRaw, kEverySecondFunction},
    {CalcView::menu, handleMenuKey, nullptr, kMenuSecond},
    {CalcView::dataEditor,
     handleDataEditorKey,
     nullptr,
     {.takes = Takes::listedKeys, .keys = {u"mode", u"data", u"left", u"right"}}},
    {CalcView::statResults,
     handleStatResultsKey,
     nullptr,
     {.takes = Takes::listedKeys, .keys = {u"data", u"mode"}, .staysArmed = true}},
    {CalcView::exprEdit, handleExprEditKey, nullptr, kEverySecondFunction},
    {CalcView::exprPrompt, handleExprPromptKey, nullptr, kEverySecondFunction},
    {CalcView::tableEditFn, handleFunctionEditorKey, nullptr, kEverySecondFunction},
    {CalcView::tableSetup, handleTableSetupKey, nullptr, kEverySecondFunction},
    {CalcView::tableView, handleTableViewKey, nullptr, kEverySecondFunction},
    {CalcView::distrForm, handleDistrFormKey, nullptr, kEverySecondFunction},
    {CalcView::distrResult, handleDistrResultKey, nullptr, kEverySecondFunction},
    {CalcView::distrModeSelect, handleDistrModeSelectKey, nullptr, kEverySecondFunction},
    {CalcView::regSetup,
     handleRegSetupKey,
     nullptr,
     {.takes = Takes::listedKeys, .keys = {u"data"}, .staysArmed = true}},
    {CalcView::modeMenu, handleModeMenuKey, nullptr, kMenuSecond},
    {CalcView::convertSubMenu, handleConvertSubMenuKey, nullptr, kEverySecondFunction},
    {CalcView::setOpEdit, handleOpEditKey, nullptr, kEverySecondFunction},
    // The question takes no 2nd function, and 2nd stays armed until an answer leaves it.
    {CalcView::resetMenu,
     handleResetMenuKey,
     nullptr,
     {.takes = Takes::listedKeys, .staysArmed = true}},
    // Every key leaves the confirmation, "2nd" too.
    {CalcView::resetConfirm, handleResetConfirmKey, nullptr, kNoSecondFunction},
    {CalcView::off, handleOffKey, nullptr, kNoSecondFunction},
});

constexpr bool listsEveryViewInOrder() {
  for (std::size_t i = 0; i < kViewKeys.size(); ++i) {
    if (static_cast<std::size_t>(kViewKeys[i].view) != i) return false;
  }
  return true;
}

static_assert(kViewKeys.size() == kCalcViewCount, "one handler for every view");
static_assert(listsEveryViewInOrder(), "the handlers follow the order of CalcView");

}  // namespace

const ViewKeys& viewKeys(CalcView view) { return kViewKeys[static_cast<std::size_t>(view)]; }

}  // namespace numeryx
