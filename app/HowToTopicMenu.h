#pragma once

#include "HowToTopic.h"
#include "PopupMenu.h"

#include <cstdint>
#include <memory>
#include <vector>

class Menu;

// The topics behind a "How-To" button: each topic added becomes an item of the popup menu (ids from
// 1, in the order added), and choosing an item shows its guide chapter or help page.
class HowToTopicMenu
{
public:
    HowToTopicMenu();

    void AddGuideTopic(const char* title, const char* guideKey);
    void AddHelpTopic(const char* title, int helpId);
    void AddPlainTopic(const char* title);
    // Empties the list and the menu.
    void Clear();

    PopupMenu& GetMenu() { return mMenu; }
    const std::vector<std::unique_ptr<HowToTopic>>& GetTopics() const { return mTopics; }

private:
    void AddTopic(const char* title, const char* guideKey, uint32_t helpId);
    bool TopicChosen(Menu& menu);

    std::vector<std::unique_ptr<HowToTopic>> mTopics;
    PopupMenu mMenu;
};
