/*
 * Shows the video face of the button and hides the ticket face, while the ticket text is refreshed
 * separately.
 */
#include "screens/results/rv_button.h"

#include <fmt/core.h>

#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "platform/fields.h"
#include "platform/ui.h"

namespace Vostrel {

void RVButton::Describe(Fields& f) {
    f("rvPart", rvPart);
    f("ticketPart", ticketPart);
    f("ticketText", ticketText);
    f("_uiButtonComp", _uiButtonComp);
}

void RVButton::UpdateRVType() {
    IsRV = true;
    rvPart->SetActive(true);
    ticketPart->SetActive(false);
}

// Changes no visibility, so the count can be written while the ticket face is hidden.
void RVButton::UpdateTextOnly() { ticketText->text = fmt::format("x {}", SaveManager::currentSave().Tickets()); }

}  // namespace Vostrel
