/*
 * Keeps a register that screens join on creation and leave on destruction, and shows or hides a
 * screen by switching its object. UIManager walks the register to hide them all before it displays
 * the next.
 */
#include "screens/framework/screen.h"

#include "platform/fields.h"
#include "platform/run_state.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"

namespace TRAMELGameKit {

std::vector<Ref<Screen>>& Screen::list() { return RunState<std::vector<Ref<Screen>>>(); }

void Screen::Describe(Fields& f) { f("introOutroAnimator", introOutroAnimator).Optional(); }

void Screen::Created() { list().emplace_back(this); }

void Screen::Started() { uiManager = UIManager::Instance(); }

void Screen::Destroyed() { std::erase(list(), Ref<Screen>(this)); }

void Screen::Display() {
    Owner().SetActive(true);
    IsDisplayed = true;
}

void Screen::Hide() {
    Owner().SetActive(false);
    IsDisplayed = false;
}

}  // namespace TRAMELGameKit
