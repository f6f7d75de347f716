#include "HowToDialog.h"

#include "ZELGrobj.h"

HowToDialog::HowToDialog(Window* parent, const ResId& id) : DialogBase(parent, id) {}

HowToDialog::~HowToDialog() = default;

void HowToDialog::AddGuideTopic(const char* title, const char* guideKey)
{
    mTopics.AddGuideTopic(title, guideKey);
}

void HowToDialog::AddHelpTopic(const char* title, int helpId)
{
    mTopics.AddHelpTopic(title, helpId);
}

void HowToDialog::AddPlainTopic(const char* title)
{
    mTopics.AddPlainTopic(title);
}

void HowToDialog::AddObjectTopics()
{
    if (mInspected)
        mInspected->AddHowToTopics(this);
}

void HowToDialog::ClearTopics()
{
    mTopics.Clear();
}
