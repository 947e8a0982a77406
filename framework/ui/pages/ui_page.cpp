/*
 * Switches a page's canvas together with its displayed flag, so the two agree; CacheComponents
 * must run before either switch.
 */
#include "framework/ui/pages/ui_page.h"

namespace Corvane {

void UIPage::CacheComponents() {
    defaultName = Name();
    canvas = GetComponent<Platform::Canvas>();
    graphicRaycaster = GetComponent<Platform::GraphicRaycaster>();
}

void UIPage::EnableCanvas() {
    isPageDisplayed = true;
    canvas->SetEnabled(true);
}

void UIPage::DisableCanvas() {
    isPageDisplayed = false;
    canvas->SetEnabled(false);
}

} // namespace Corvane
