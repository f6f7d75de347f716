#include "ProjectsPage.h"

namespace {

const ButtonPalette::Entry ProjectsPageButtons[] = {
    {1732, "Retaining Wall", "Place a retaining wall", 320, "n_rtwall.bmp", 412, "s_rtwall.bmp"},
    {1728, "Patio", "Place a patio", 317, "n_patio.bmp", 409, "s_patio.bmp"},
    {1727, "Path", "Place a path", 318, "n_path.bmp", 410, "s_path.bmp"},
    {1729, "Stairs", "Place stairs", 319, "n_steps.bmp", 411, "s_steps.bmp"},
    {1725, "Fence", "Place a fence", 315, "n_fence.bmp", 407, "s_fence.bmp"},
    {1726, "Gate", "Place a gate", 316, "n_gate.bmp", 408, "s_gate.bmp"},
    {1769, "Free-Standing Wall", "Place a free-standing wall", 448, "n_wall.bmp", 449, "s_wall.bmp"},
    {1734, "Raised Bed", "Place a raised bed", 322, "n_raise.bmp", 414, "s_raise.bmp"},
    {1731, "Edging", "Place edging", 450, "n_edging.bmp", 451, "s_edging.bmp"},
};

} // namespace

ProjectsPage::ProjectsPage(Window* parent) : ToolPalettePage(parent, 0, "Projects", 5, 5)
{
    SetHelpId(HelpId);
    AddPageButtons(ProjectsPageButtons);
}

ProjectsPage::~ProjectsPage() = default;
