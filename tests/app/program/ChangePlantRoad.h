#pragma once

// A plant inspector's "Change Plant..." as the user takes it: the name typed into Find Plants, "Show
// Plant(s)", and the results window's "Select This Plant" for the first plant found.
#include "FindPlantsDialog.h"
#include "GuiScript.h"
#include "KeyCode.h"
#include "PlantRecordInspector.h"
#include "PlantResultsWindow.h"

#include <cstdint>
#include <string>

namespace programtest {

// `typed` holds lower-case letters only, typed key by key.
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
