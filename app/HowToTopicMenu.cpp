#include "HowToTopicMenu.h"

#include "Menu.h"

HowToTopicMenu::HowToTopicMenu()
{
    mMenu.SetSelectHdl([this](Menu& menu) { return TopicChosen(menu); });
}

void HowToTopicMenu::AddTopic(const char* title, const char* guideKey, uint32_t helpId)
{
    auto topic = std::make_unique<HowToTopic>();
    topic->title = title ? title : "";
    topic->guideKey = guideKey ? guideKey : "";
    topic->helpId = helpId;
    mMenu.InsertItem(uint16_t(mTopics.size() + 1), topic->title);
    mTopics.push_back(std::move(topic));
}

void HowToTopicMenu::AddGuideTopic(const char* title, const char* guideKey)
{
    AddTopic(title, guideKey, 0);
}

void HowToTopicMenu::AddHelpTopic(const char* title, int helpId)
{
    AddTopic(title, nullptr, helpId > 0 ? uint32_t(helpId) : 0);
}

void HowToTopicMenu::AddPlainTopic(const char* title)
{
    AddTopic(title, nullptr, 0);
}

void HowToTopicMenu::Clear()
{
    mTopics.clear();
    mMenu.Clear();
}

bool HowToTopicMenu::TopicChosen(Menu& menu)
{
    // The position in the menu decides, so two topics of the same title stay two entries.
    const uint16_t pos = menu.GetItemPos(menu.GetCurItemId());
    if (pos != MENU_ITEM_NOTFOUND && pos < mTopics.size())
        mTopics[pos]->Show();
    return true;
}
