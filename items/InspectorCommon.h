#pragma once

#include <cstdint>

class Button;
class CheckBox;
class CurrencyField;
class FixedText;
class HowToDialog;
class MenuButton;
class Window;
class ZELGrobj;

// What every inspector fills and writes back alike, on the controls its layout gives them: the
// How-To topics, the title, the shopping-list and lock boxes, the notes button and the price. The
// inspectors call the writes in the order of their own OK.
class InspectorCommon
{
public:
    struct Controls
    {
        CheckBox& shoppingListBox;
        CheckBox& lockBox;
        FixedText& priceLabel;
        CurrencyField& priceField;
        MenuButton& howToButton;
        Button& notesButton;
    };

    InspectorCommon(HowToDialog& dialog, ZELGrobj& object, const Controls& controls);

    // The topics, the title "<type name> Inspector", the boxes, the notes link and, unless the
    // inspector never shows one, the price.
    void Fill(bool withPrice = true);
    // For what is never bought: the shopping-list box hidden and reading as unchecked, so that the
    // common OK makes the object EXISTING; the lock box beside it takes its place on their row.
    void HideShoppingListBox();

    // Each writes the value the dialog holds when it differs from the object's, and then marks the
    // design modified; the price only while its field is shown, and never when the field still
    // shows the estimate of an object without a price of the user's, or the price it opened with.
    void WriteExisting();
    void WriteMoveable();
    void WritePrice();

    ZELGrobj& Object() { return mObject; }

    // The plan view's window, the parent of every inspector; null without a plan view.
    static Window* PlanWindow();
    static void MarkModified();
    // Asks the plan view to repaint where the object stands.
    static void InvalidateOnPlan(ZELGrobj& object);

private:
    HowToDialog& mDialog;
    ZELGrobj& mObject;
    Controls mControls;
    bool mPriced = false;
    std::int64_t mShownPrice = 0; // the price field's value as the dialog opened
};
