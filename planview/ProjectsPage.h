#pragma once

#include "ToolPalettePage.h"

// The Projects page: walls, patios, paths, stairs, fences, gates, raised beds and edging.
class ProjectsPage : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6306;

    explicit ProjectsPage(Window* parent);
    ~ProjectsPage() override;
};
