#pragma once

#include "BitmapControl.h"
#include "CheckBox.h"
#include "DialogBase.h"
#include "Edit.h"
#include "HintBitmapButton.h"
#include "HintFixedText.h"
#include "HintGroupBox.h"
#include "HintNumericField.h"
#include "HintPushButton.h"
#include "ListBox.h"
#include "MultiLineEdit.h"
#include "RadioButton.h"

// A plant of the user's own: what every plant needs above, what may be added below. Built from
// modal dialog 1034, one member per control in the layout's order.
class MyPlantDialogBase : public DialogBase
{
public:
    explicit MyPlantDialogBase(Window* parent, const ResId& id = ResId(1034));

    Edit commonNameEdit{this, ResId(130)};
    ListBox plantTypeList{this, ResId(131)};
    HintBitmapButton previousShapeButton{this, ResId(132)};
    BitmapControl shapePicture{this, ResId(135)};
    HintBitmapButton nextShapeButton{this, ResId(133)};
    HintFixedText shapeLabel{this, ResId(1)};
    HintFixedText commonNameLabel{this, ResId(2)};
    HintFixedText plantTypeLabel{this, ResId(3)};
    HintGroupBox requiredGroup{this, ResId(1)};
    Edit genusEdit{this, ResId(136)};
    Edit speciesEdit{this, ResId(137)};
    Edit varietyEdit{this, ResId(138)};
    HintFixedText varietyLabel{this, ResId(5)};
    HintFixedText speciesLabel{this, ResId(6)};
    HintFixedText genusLabel{this, ResId(7)};
    HintFixedText maximumSizeLabel{this, ResId(8)};
    HintFixedText heightLabel{this, ResId(9)};
    HintFixedText widthLabel{this, ResId(10)};
    HintFixedText heightUnitText{this, ResId(11)};
    HintFixedText widthUnitText{this, ResId(12)};
    CheckBox whiteBox{this, ResId(145)};
    CheckBox orangeBox{this, ResId(150)};
    CheckBox redBox{this, ResId(152)};
    CheckBox yellowBox{this, ResId(153)};
    CheckBox blueBox{this, ResId(147)};
    CheckBox purpleBox{this, ResId(154)};
    CheckBox pinkBox{this, ResId(148)};
    CheckBox lavenderBox{this, ResId(146)};
    ListBox bloomSeasonList{this, ResId(144)};
    HintNumericField heightField{this, ResId(139)};
    HintNumericField widthField{this, ResId(157)};
    HintNumericField maturityField{this, ResId(140)};
    CheckBox evergreenBox{this, ResId(141)};
    MultiLineEdit notesEdit{this, ResId(159)};
    HintPushButton helpButton{this, ResId(165)};
    HintPushButton cancelButton{this, ResId(166)};
    HintFixedText foliageLabel{this, ResId(13)};
    HintFixedText flowerColourLabel{this, ResId(14)};
    HintFixedText maturityLabel{this, ResId(15)};
    HintFixedText bloomSeasonLabel{this, ResId(16)};
    HintGroupBox optionalGroup{this, ResId(2)};
    HintPushButton deleteButton{this, ResId(158)};
    HintFixedText notesLabel{this, ResId(17)};
    HintGroupBox leafKindGroup{this, ResId(3)};
    RadioButton broadleafButton{this, ResId(142)};
    RadioButton coniferButton{this, ResId(161)};
    HintGroupBox leafSeasonGroup{this, ResId(4)};
    RadioButton evergreenButton{this, ResId(163)};
    RadioButton deciduousButton{this, ResId(162)};
    CheckBox bloomsBeforeLeavesBox{this, ResId(164)};
    HintPushButton okButton{this, ResId(1)};
};
