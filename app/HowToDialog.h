#pragma once

#include "DialogBase.h"
#include "HowToTopicMenu.h"
#include "ZELHowToSink.h"

#include <memory>
#include <vector>

class ZELGrobj;

// The base of the inspectors and the other dialogs with a "How-To" button: the inspected object adds
// the topics that fit it, each becomes an item of the popup menu (ids from 1, in the order added),
// and choosing an item shows its guide chapter or help page.
class HowToDialog : public DialogBase, public ZELHowToSink
{
public:
    HowToDialog(Window* parent, const ResId& id);
    ~HowToDialog() override;

    void AddGuideTopic(const char* title, const char* guideKey) override;
    void AddHelpTopic(const char* title, int helpId) override;
    void AddPlainTopic(const char* title) override;

    // Lets the inspected object add its topics; nothing when no object is set.
    virtual void AddObjectTopics();
    // Empties the list and the menu, so the dialog can be given new topics afterwards.
    virtual void ClearTopics();

    void SetInspectedObject(ZELGrobj* object) { mInspected = object; }
    ZELGrobj* GetInspectedObject() const { return mInspected; }

    // The logic class hangs it on its "How-To" button.
    PopupMenu& GetTopicMenu() { return mTopics.GetMenu(); }
    const std::vector<std::unique_ptr<HowToTopic>>& GetTopics() const { return mTopics.GetTopics(); }

private:
    HowToTopicMenu mTopics;
    ZELGrobj* mInspected = nullptr;
};
