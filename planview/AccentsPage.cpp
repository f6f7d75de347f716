#include "AccentsPage.h"

namespace {

const ButtonPalette::Entry AccentsPageButtons[] = {
    {1755, "Birdbath", "Place a birdbath", 334, "n_fount.bmp", 426, "s_fount.bmp"},
    {1834, "Bird Table", "Place a bird table", 555, "birdfd_b.bmp", 556, "BIRDFD_c.bmp"},
    {1835, "Adult", "Place an adult", 545, "adult__b.bmp", 546, "ADULT__c.bmp"},
    {1836, "Child", "Place a child", 565, "child__b.bmp", 566, "CHILD__c.bmp"},
    {1837, "Cat", "Place a cat", 563, "cat____b.bmp", 564, "CAT____c.bmp"},
    {1838, "Dog", "Place a dog", 575, "dog____b.bmp", 576, "DOG____c.bmp"},
    {1839, "Kennel", "Place a kennel", 573, "dhouse_b.bmp", 574, "DHOUSE_c.bmp"},
    {1840, "Lawn Mower", "Place a lawn mower", 605, "mower__b.bmp", 606, "MOWER__c.bmp"},
    {1841, "Flamingo", "Place a flamingo", 579, "flamgo_b.bmp", 580, "FLAMGO_c.bmp"},
    {1842, "Whirligig", "Place a whirligig", 621, "whrlgg_b.bmp", 622, "WHRLGG_c.bmp"},
};

} // namespace

AccentsPage::AccentsPage(Window* parent) : ToolPalettePage(parent, 0, "Accents", 5, 5)
{
    SetHelpId(HelpId);
    AddPageButtons(AccentsPageButtons);
}

AccentsPage::~AccentsPage() = default;
