#pragma once

// What the plant kinds hand to the shopping list and to a How-To dialog, recorded as text.
#include "ZELEstimateSink.h"
#include "ZELGrobj.h"
#include "ZELHowToSink.h"

#include <string>
#include <vector>

namespace planttest {

// Each line as "text|units|quantity|our price"; a beginning and an end as "begin" and "end".
class RecordingLines : public ZELEstimateSink
{
public:
    void BeginItem(const std::string&, ZELGrobj*) override { lines.push_back("begin"); }
    void AddNote(const std::string&) override {}
    void AddMaterial(int, double, const char*) override {}
    void AddItemLine(const std::string& text, const std::string& units, double quantity, ZELGrobj* object) override
    {
        lines.push_back(text + "|" + units + "|" + std::to_string(quantity) + "|" +
                        std::to_string(object != nullptr ? object->GetOurPrice() : -1));
    }
    void EndItem() override { lines.push_back("end"); }
    std::vector<std::string> lines;
};

// Each topic as "title|guide key" or "title|help id".
class RecordingTopics : public ZELHowToSink
{
public:
    void AddGuideTopic(const char* title, const char* key) override { topics.push_back(std::string(title) + "|" + key); }
    void AddHelpTopic(const char* title, int id) override { topics.push_back(std::string(title) + "|" + std::to_string(id)); }
    void AddPlainTopic(const char* title) override { topics.push_back(title); }
    std::vector<std::string> topics;
};

} // namespace planttest
