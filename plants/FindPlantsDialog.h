#pragma once

#include "FindPlantsDialogBase.h"
#include "HowToTopicMenu.h"
#include "ZELPlantIndexList.h"
#include "ZELPlantRecord.h"

#include <cstdint>
#include <string>

// "Find Plants", the Plant Selector: searches the plant encyclopedia by name or by attributes over
// the plant kinds of a mask, counts and lists the plants found, opens the results window on one of
// them, adds and deletes the user's own plants. Every change of a criterion searches again at once.
// It ends with 1 when a plant was chosen, whose record number is then in the caller's holder, and 0
// when cancelled; the holder is written only by the results window and "Select This Plant".
class FindPlantsDialog : public FindPlantsDialogBase
{
public:
    // The holder's -1 (from the menu) lets Delete Custom Plant show; a shape preselection of a single
    // shape bit starts the Shape list at that shape.
    FindPlantsDialog(Window* parent, int* resultHolder, unsigned kindMask, unsigned shapePreselection);

    // Refills the Shape, Use and Height lists for the selected type and resets their criteria.
    void FillTypeLists();
    // Searches with the current mode and criteria, and shows the count and the plants found.
    void RunPlantSearch();
    void ShowPlants();
    void ClearCriteria();
    void DeleteSelectedCustomPlant();
    void SelectThisPlant();
    void AddCustomPlant();
    void ZoneClicked();

    unsigned GetKindMask() const { return mKindMask; }
    const ZELPlantRecord& GetCriteria() const { return mCriteria; }
    const ZELPlantRecord& GetLastSearchCriteria() const { return mLastSearch; }
    const ZELPlantIndexList& GetFoundList() const { return mFound; }
    HowToTopicMenu& GetTopics() { return mTopics; }

private:
    void LinkHandlers();
    void FillList(ListBox& list, const std::vector<const char*>& entries);
    void SearchByName(bool byName);
    // What every attribute control does first: the search is by attributes from then on.
    void AttributeChanged();
    void SelectZoneEntry(int zone);
    void SelectSoilEntry(std::uint32_t soil);
    // The record of the selected entry of the list; -1 for none.
    int SelectedRecord() const;

    HowToTopicMenu mTopics;
    ZELPlantIndexList mFound;
    int* mResultHolder;
    unsigned mKindMask;
    unsigned mShapePreselection;
    ZELPlantRecord mCriteria;
    ZELPlantRecord mLastSearch;
    // The name text of the last search by name, which its criteria's name looks at.
    std::string mSearchName;
};

// Find Plants run as its openers run it; 1 when a plant was chosen, whose record is then set.
short RunFindPlants(Window& parent, int& record, unsigned kindMask, unsigned shapePreselection);
