#include "TextureCacheDialog.h"

#include "Settings.h"
#include "TextureCache.h"

#include <string>

TextureCacheDialog::TextureCacheDialog(Window* parent) : TextureCacheDialogBase(parent)
{
    const int size = TextureCacheSizeSetting(DefaultCacheSize);
    countField.SetValue(size);
    allTexturesBox.Check(!ReadSetting(MainSettingsGroup, cacheFill).empty());
    if (size == -1) {
        offButton.Check(true);
        onButton.Check(false);
        countField.SetValue(0);
        EnableCount(false);
        allTexturesBox.Disable();
    } else {
        onButton.Check(true);
        offButton.Check(false);
        if (allTexturesBox.IsChecked())
            EnableCount(false);
    }
    onButton.SetClickHdl([this](Button&) { OnOffClicked(); });
    offButton.SetClickHdl([this](Button&) { OnOffClicked(); });
    allTexturesBox.SetClickHdl([this](Button&) { AllTexturesClicked(); });
    okButton.SetClickHdl([this](Button&) { Accept(); });
}

void TextureCacheDialog::EnableCount(bool on)
{
    countField.Enable(on);
    countLabel.Enable(on);
}

void TextureCacheDialog::OnOffClicked()
{
    if (offButton.IsChecked()) {
        EnableCount(false);
        allTexturesBox.Disable();
        return;
    }
    if (!allTexturesBox.IsChecked())
        EnableCount(true);
    allTexturesBox.Enable();
}

void TextureCacheDialog::AllTexturesClicked()
{
    if (allTexturesBox.IsChecked())
        EnableCount(false);
    else if (!offButton.IsChecked())
        EnableCount(true);
}

void TextureCacheDialog::Accept()
{
    WriteSetting(MainSettingsGroup, cacheSize,
                 offButton.IsChecked() ? "-1" : std::to_string(countField.GetValue()));
    if (allTexturesBox.IsChecked())
        WriteSetting(MainSettingsGroup, cacheFill, "TRUE");
    else
        DeleteSetting(MainSettingsGroup, cacheFill);
    EndDialog(1);
}
