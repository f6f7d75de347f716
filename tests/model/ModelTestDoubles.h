#pragma once

// Stand-ins for the windows and services the design model reaches through its interfaces, a
// plain object kind, and a fixture that installs them all and leaves an empty design behind.

#include "DesignWalks.h"
#include "EditCommands.h"
#include "GuiScript.h"
#include "MessBox.h"
#include "ObjectSelection.h"
#include "PaintMask.h"
#include "ScopedEnv.h"
#include "Window.h"
#include "ZELEditMenu.h"
#include "ZELEstimateSink.h"
#include "ZELGrobj.h"
#include "ZELInspectors.h"
#include "ZELNoteEditor.h"
#include "ZELObjectList.h"
#include "ZELPlanView.h"
#include "ZELProgressIndicator.h"
#include "ZELSelectionBar.h"
#include "ZELSoundEffects.h"
#include "ZELStatusDisplay.h"
#include "ZELViewMode.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace modeltest {

// What the kinds and services did, in order, for the tests that check sequences.
inline std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// The plainest object kind: the root's behaviour, a name, and a log entry for each drawing and scene
// call.
class TestItem : public ZELGrobj
{
public:
    TestItem(std::int32_t layer, std::uint32_t mask, const ZELVector2& position, const ZELVector3& size,
             Window* view = nullptr, std::string itemName = {})
        : ZELGrobj(layer, mask, position, size, view), name(std::move(itemName))
    {
    }
    TestItem() = default;
    TestItem(const TestItem&) = default;

    const char* TypeName() const override { return "Test Item"; }
    std::string DisplayName() const override { return name.empty() ? std::string(TypeName()) : name; }
    ZELGrobj* Clone() const override { return new TestItem(*this); }
    void DrawPlan(const Rectangle&, OutputDevice*) override { Log().push_back("plan " + name); }
    void DrawShadow(const Rectangle&, OutputDevice*) override { Log().push_back("shadow " + name); }
    void AddToScene(r3d::Scene*) override { Log().push_back("scene " + name); }
    void DrawLabel(const Rectangle& area, OutputDevice* device) override
    {
        Log().push_back("label " + name);
        ZELGrobj::DrawLabel(area, device);
    }
    void DrawHandles(Window* window) override
    {
        Log().push_back("handles " + name);
        ZELGrobj::DrawHandles(window);
    }
    void AddMaterials(ZELEstimateSink*) override { Log().push_back("materials " + name); }
    bool WriteRecord(std::ostream& out) override
    {
        ZELGrobj::WriteRecord(out);
        return WriteRecordEnd(out);
    }
    bool ReadRecord(std::istream& in) override
    {
        ZELGrobj::ReadRecord(in);
        return ReadRecordEnd(in);
    }
    int GetTypeCount() const override { return int(types.size()); }
    int GetType() const override { return type; }
    void SetType(int t) override { type = t; }
    std::string GetTypeName(int index) const override
    {
        return index >= 0 && index < int(types.size()) ? types[std::size_t(index)] : ZELGrobj::GetTypeName(index);
    }
    bool AllowsCopyAndDelete() const override { return copyable; }

    std::string name;
    std::vector<std::string> types;
    int type = 0;
    bool copyable = true;
};

// The plan view: a transform set by the test, an optional window, and what it was asked to do.
class FakePlanView : public ZELPlanView
{
public:
    ZELVector2 GetOffset() const override { return offset; }
    ZELVector2 GetScale() const override { return scale; }
    Window* PlanWindow() override { return window; }
    void SetModified(bool on) override { modified.push_back(on); }
    void InvalidateRect(const Rectangle& area) override { invalidated.push_back(area); }
    void RedrawAll() override { ++redraws; }

    ZELVector2 offset{0, 0};
    ZELVector2 scale{1, -1};
    Window* window = nullptr;
    std::vector<bool> modified;
    std::vector<Rectangle> invalidated;
    int redraws = 0;
};

class RecordingSounds : public ZELSoundEffects
{
public:
    void PlaySoundFile(const std::string& name, bool) override { played.push_back(name); }
    void Beep() override { ++beeps; }
    std::vector<std::string> played;
    int beeps = 0;
};

class RecordingEditMenu : public ZELEditMenu
{
public:
    void EnableSelectionCommands(bool enable) override { selectionCommands.push_back(enable); }
    void EnablePaste(bool enable) override { paste.push_back(enable); }
    std::vector<bool> selectionCommands;
    std::vector<bool> paste;
};

class RecordingStatusDisplay : public ZELStatusDisplay
{
public:
    bool InsertField(std::uint16_t id, const std::string& templateText, std::uint16_t style) override
    {
        ++inserts;
        if (fields.count(id) == 0)
            fields[id] = "";
        templates[id] = templateText;
        styles[id] = style;
        return true;
    }
    bool HasField(std::uint16_t id) const override { return fields.count(id) != 0; }
    void RemoveField(std::uint16_t id) override
    {
        fields.erase(id);
        ++removes;
    }
    void SetFieldText(std::uint16_t id, const std::string& text) override { fields[id] = text; }
    // A picture with a mark in each corner, so a drawn picture shows where it went.
    Bitmap SizeTipPicture(const std::string& text, const Size& size) override
    {
        tips.push_back(text);
        Bitmap picture(size, 24);
        picture.SetPixel(0, 0, Color(ColorName::White));
        picture.SetPixel(size.Width() - 1, size.Height() - 1, Color(ColorName::White));
        return picture;
    }

    std::map<std::uint16_t, std::string> fields;
    std::map<std::uint16_t, std::string> templates;
    std::map<std::uint16_t, std::uint16_t> styles;
    std::vector<std::string> tips;
    int inserts = 0;
    int removes = 0;
};

class FixedViewMode : public ZELViewMode
{
public:
    int GetViewMode() const override { return mode; }
    int mode = PlanView;
};

class RecordingSelectionBar : public ZELSelectionBar
{
public:
    void SetSelectionName(const std::string& n) override { name = n; }
    void SetDescription(const std::string& text) override { description = text; }
    void ShowDescription(bool show) override { descriptionShown = show; }
    void ShowTypeChooser(bool show) override { chooserShown = show; }
    void ClearTypeChooser() override { entries.clear(); }
    void AddTypeEntry(const std::string& text) override { entries.push_back(text); }
    void SelectTypeEntry(int position) override { chosen = position; }
    void EnableDetails(bool enable) override { details = enable; }
    void EnableAddNotes(bool enable) override { addNotes = enable; }

    std::string name;
    std::string description;
    bool descriptionShown = true;
    bool chooserShown = false;
    std::vector<std::string> entries;
    int chosen = -1;
    bool details = false;
    bool addNotes = false;
};

class RecordingProgress : public ZELProgressIndicator
{
public:
    void SetPercent(float percent) override { percents.push_back(percent); }
    void NextFrame() override { ++frames; }
    std::vector<float> percents;
    int frames = 0;
};

// Answers the note dialog with the text set by the test, or cancels it.
class ScriptedNoteEditor : public ZELNoteEditor
{
public:
    bool EditNote(std::string& text, const std::string& title, std::size_t maxLength, Window*) override
    {
        titles.push_back(title);
        maxLengths.push_back(maxLength);
        shown.push_back(text);
        if (!confirm)
            return false;
        text = answer;
        return true;
    }
    bool confirm = true;
    std::string answer;
    std::vector<std::string> titles;
    std::vector<std::size_t> maxLengths;
    std::vector<std::string> shown;
};

class RecordingInspectors : public ZELInspectors
{
public:
    void InspectItem(ZELGrobj& object) override { items.push_back(&object); }
    void InspectLength(ZELGrobj&) override {}
    void InspectArea(ZELGrobj&) override {}
    void InspectPerimeter(ZELGrobj&) override {}
    std::vector<ZELGrobj*> items;
};

// A plan view window painted with a pattern of colours, so that anything inverted on it shows.
class PatternWindow : public Window
{
public:
    explicit PatternWindow(const Size& size = Size(240, 180)) : Window(nullptr)
    {
        SetOutputSizePixel(size);
        SetBackground();
        Invalidate();
        Update();
    }
    void Paint(const Rectangle&) override
    {
        SetPen(Pen(PenStyle::Null));
        const Size size = GetOutputSizePixel();
        for (int y = 0; y < size.Height(); y += 10)
            for (int x = 0; x < size.Width(); x += 10) {
                SetFillInBrush(Brush(Color(uint8_t(x), uint8_t(y), uint8_t((x + y) % 256))));
                DrawRect(Rectangle(Point(x, y), Size(10, 10)));
            }
    }
};

// Installs every stand-in, and ends with an empty design, an empty clipboard and no service left. The
// program folder is the build's install tree, so that an object drawn finds its plan symbols and
// brushes as in the program, and no message about a missing one is left queued.
class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GuiScript::Reset();
        Log().clear();
        ThePaintMask = InitialPaintMask;
        ThePlanView = &view;
        TheSoundEffects = &sounds;
        TheEditMenu = &editMenu;
        TheStatusDisplay = &status;
        TheViewMode = &viewMode;
        TheSelectionBar = &selectionBar;
        TheNoteEditor = &notes;
        TheInspectors = &inspectors;
    }
    void TearDown() override
    {
        DeleteAllObjects();
        TheClipboardList.Clear();
        ThePlanView = nullptr;
        TheSoundEffects = nullptr;
        TheEditMenu = nullptr;
        TheStatusDisplay = nullptr;
        TheViewMode = nullptr;
        TheSelectionBar = nullptr;
        TheNoteEditor = nullptr;
        TheInspectors = nullptr;
        TheProgressIndicator = nullptr;
        TheWarpPointerFlag = false;
        EXPECT_EQ(GuiScript::PendingAnswers(), 0u) << "a scripted answer was not used";
        GuiScript::Reset();
    }

    // An object of the design, owned by the list like every other: the fixture deletes what remains.
    TestItem* Add(std::int32_t layer, const ZELVector2& position, const ZELVector3& size, std::string name = {},
                  std::uint32_t mask = 1)
    {
        return new TestItem(layer, mask, position, size, view.window, std::move(name));
    }

    ScopedEnv tree_{"VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR};
    FakePlanView view;
    RecordingSounds sounds;
    RecordingEditMenu editMenu;
    RecordingStatusDisplay status;
    FixedViewMode viewMode;
    RecordingSelectionBar selectionBar;
    ScriptedNoteEditor notes;
    RecordingInspectors inspectors;
};

// The objects of the design by name, in list order.
inline std::vector<std::string> ListNames()
{
    std::vector<std::string> names;
    for (const ZELGrobj* object : TheObjectList)
        names.push_back(object->DisplayName());
    return names;
}

} // namespace modeltest
