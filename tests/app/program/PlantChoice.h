#pragma once

// Choosing another plant for a plant, hedge or ground cover in its open inspector, as the user
// does it: "Change Plant...", the name typed into Find Plants, "Show Plant(s)" and the results
// window's "Select This Plant".
#include "FindPlantsDialog.h"
#include "GuiScript.h"
#include "KeyCode.h"
#include "ModalDialog.h"
#include "PlantRecordInspector.h"
#include "PlantResultsWindow.h"

#include <string>

namespace programtest {

// The name is typed in lower-case letters.
inline void ChangePlantByName(PlantRecordInspector& inspector, const std::string& typed)
{
    GuiScript::AnswerDialog(0, [typed](ModalDialog& d) {
        auto& find = dynamic_cast<FindPlantsDialog&>(d);
        find.byNameButton.Click();
        for (char c : typed)
            GuiScript::SendKey(find.nameEdit, KeyCode(std::uint16_t(KEY_A + (c - 'a'))), c);
        GuiScript::AnswerDialog(0, [](ModalDialog& results) {
            dynamic_cast<PlantResultsWindow&>(results).okButton.Click();
        });
        find.okButton.Click();
    });
    inspector.changePlantButton.Click();
}

} // namespace programtest
