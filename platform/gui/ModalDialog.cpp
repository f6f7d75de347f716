#include "ModalDialog.h"

#include "GuiScript.h"
#include "native/Toolkit.h"
#include "native/WindowImpl.h"

#include <QApplication>
#include <QDialog>

namespace {

int TheExecutingDialogs = 0;

// Counts a dialog's loop while it runs, however it ends.
class ExecutingDialog
{
public:
    ExecutingDialog() { ++TheExecutingDialogs; }
    ~ExecutingDialog() { --TheExecutingDialogs; }
    ExecutingDialog(const ExecutingDialog&) = delete;
    ExecutingDialog& operator=(const ExecutingDialog&) = delete;
};

} // namespace

ModalDialog::ModalDialog(Window* parent, WinBits style) : Window(Kind::ModalDialog, parent, style) {}

ModalDialog::ModalDialog(Window* parent, const ResId& id)
    : Window(Kind::ModalDialog, parent, ResourceKind::ModalDialog, id), mResourceId(id.GetId())
{
}

ModalDialog::~ModalDialog()
{
    if (mInExecute)
        EndDialog(0);
}

short ModalDialog::Execute()
{
    if (mInExecute)
        return 0;
    mEnded = false;
    mResult = 0;
    GuiScript::DialogRecord record{GetText(), mResourceId, 0};
    if (GuiScript::IsTestMode()) {
        short scripted = 0;
        std::function<void(ModalDialog&)> action;
        if (!GuiScript::TakeDialogAnswer(scripted, action)) {
            GuiScript::RecordDialog(record);
            GuiScript::Unscripted("ModalDialog \"" + GetText() + "\"");
            return 0;
        }
        mInExecute = true;
        if (action) {
            ExecutingDialog executing;
            native::Guard([&] { action(*this); });
        }
        mInExecute = false;
        record.result = mEnded ? mResult : scripted;
        GuiScript::RecordDialog(record);
        return record.result;
    }
    auto* dialog = qobject_cast<QDialog*>(GetWindowImpl().frame.data());
    if (!dialog)
        return 0;
    mInExecute = true;
    {
        native::DispatchScope scope;
        ExecutingDialog executing;
        dialog->exec();
    }
    mInExecute = false;
    record.result = mResult;
    GuiScript::RecordDialog(record);
    return mResult;
}

bool ModalDialog::IsAnyExecuting()
{
    return TheExecutingDialogs > 0 || (qApp != nullptr && QApplication::activeModalWidget() != nullptr);
}

void ModalDialog::EndDialog(short result)
{
    mResult = result;
    mEnded = true;
    if (!mInExecute)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(GetWindowImpl().frame.data()))
        if (dialog->isVisible())
            dialog->done(result);
}

bool ModalDialog::Close()
{
    if (mInExecute) {
        EndDialog(0);
        return true;
    }
    Hide();
    return true;
}
