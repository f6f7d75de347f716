#pragma once

#include "ButtonPalette.h"

#include <cstdint>
#include <memory>
#include <vector>

// A palette whose buttons select a tool of the plan view or send a command: every page of the tool
// book and the three small palettes. Its click rules keep at most one tool button down across the
// book and the ground palette. The page makes its buttons and deletes them.
class ToolPalettePage : public ButtonPalette
{
public:
    static constexpr std::int32_t ButtonWidth = 41;
    static constexpr std::int32_t ButtonHeight = 37;

    ToolPalettePage(Window* parent, std::uint16_t pageId, const char* name, std::int16_t spacing,
                    std::int16_t lineSpacing);
    ~ToolPalettePage() override;

    void ButtonClicked(std::uint16_t id) override;
    void PressedButtonClicked() override;

    const Size& GetButtonSize() const { return mButtonSize; }
    // The table row a button was made from, by its place in the list.
    const Entry& GetEntry(std::size_t index) const { return *mEntries.at(index); }

protected:
    // A book page's buttons: two to a row, each of the button size, torn off and pinned as tools
    // are, except the plant searches.
    template <std::size_t N>
    void AddPageButtons(const Entry (&table)[N])
    {
        AddTable(table, N, true);
    }
    // A small palette's buttons: one row, each the size of its picture, with the gaps of the table.
    template <std::size_t N>
    void AddPaletteButtons(const Entry (&table)[N])
    {
        AddTable(table, N, false);
    }

private:
    void AddTable(const Entry* table, std::size_t count, bool bookPage);

    Size mButtonSize;
    std::vector<std::unique_ptr<PaletteButton>> mOwnButtons;
    std::vector<const Entry*> mEntries;
};
