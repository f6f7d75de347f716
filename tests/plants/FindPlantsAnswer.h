#pragma once

// Find Plants as the inspectors open it, answered through the dialog script: what it opened with,
// and a plant chosen in it as a user chooses one.
#include "FindPlantsDialog.h"
#include "GuiScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace findplantsanswer {

// What Find Plants opened with: the kinds it searches, the Shape list's entry and the shape its first
// search restricted.
struct FindPlantsOpening
{
    int opened = 0;
    unsigned kinds = 0;
    std::string shapeEntry;
    std::uint32_t shape = 0;
};

// Queues the answer to the next Find Plants: it notes what the dialog opened with, then runs the
// steps; when they do not end it, it ends with 0 as if cancelled.
inline void AnswerFindPlants(FindPlantsOpening& seen, std::function<void(FindPlantsDialog&)> steps = {})
{
    GuiScript::AnswerDialog(0, [&seen, steps](ModalDialog& d) {
        auto* find = dynamic_cast<FindPlantsDialog*>(&d);
        ASSERT_NE(find, nullptr) << "Find Plants";
        ++seen.opened;
        seen.kinds = find->GetKindMask();
        seen.shapeEntry = find->shapeList.GetSelectEntry();
        seen.shape = find->GetLastSearchCriteria().shape;
        if (steps)
            steps(*find);
    });
}

// Chooses the record as a user does: every shape, the plant selected in the list, "Select This Plant".
inline void ChooseInFindPlants(FindPlantsDialog& find, int record)
{
    find.shapeList.SelectEntry("Any");
    find.shapeList.Select();
    const ZELPlantIndexList& found = find.GetFoundList();
    for (std::uint32_t position = 0; position < found.Count(); ++position)
        if (int(found[position]) == record) {
            find.foundList.SelectEntryPos(std::uint16_t(position));
            find.selectButton.Click();
            return;
        }
    ADD_FAILURE() << "Find Plants does not offer record " << record;
}

} // namespace findplantsanswer
