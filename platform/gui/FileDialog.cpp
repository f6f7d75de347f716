#include "FileDialog.h"

#include "GuiScript.h"
#include "ProgramText.h"
#include "WarningBox.h"
#include "Window.h"
#include "native/QtText.h"
#include "native/Toolkit.h"
#include "native/WindowImpl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

std::string& Document()
{
    static std::string path;
    return path;
}

// While a test's action runs over a scripted dialog: how to make the toolkit's dialog it stands for.
std::function<std::unique_ptr<QFileDialog>()>& OpenDialogMaker()
{
    static std::function<std::unique_ptr<QFileDialog>()> maker;
    return maker;
}

// Where a dialog opens: its folder, and the file (or pattern, "*.YR1") it offers there.
struct Start
{
    QString folder;
    QString file;
};

Start StartOf(const std::string& path)
{
    if (!path.empty()) {
        const QFileInfo info(native::PathToQt(path));
        if (info.isDir())
            return {info.absoluteFilePath(), QString()};
        return {info.absolutePath(), info.fileName()};
    }
    // Never the folder the program was started from, which is often its install tree.
    const QFileInfo folder(QFileInfo(native::PathToQt(Document())).absolutePath());
    if (!Document().empty() && folder.isDir())
        return {folder.absoluteFilePath(), QString()};
    return {QDir::homePath(), QString()};
}

// The dialog's list of files shows each of its columns whole: the size of a file ("1023.9 KiB"), its
// kind ("plain text document") and its date as the locale writes it, beside a name as wide as the
// toolkit allows for; once the folder has been read, a column that needs more is widened to it. The
// dialog opens as wide as those columns need, within the screen.
void FitColumns(QFileDialog& dialog)
{
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (tree == nullptr)
        return;
    QHeaderView* header = tree->header();
    const QFontMetrics metrics(tree->font());
    const int padding = 3 * metrics.averageCharWidth();
    const QString samples[] = {
        QString(),
        QStringLiteral("1023.9 KiB"),
        QStringLiteral("plain text document"),
        QLocale().toString(QDateTime(QDate(2000, 12, 29), QTime(22, 22)), QLocale::ShortFormat),
    };
    const int columns = std::min<int>(header->count(), int(std::size(samples)));
    for (int i = 1; i < columns; ++i)
        header->resizeSection(i, std::max({header->sectionSize(i), header->sectionSizeHint(i),
                                           metrics.horizontalAdvance(samples[i]) + padding}));
    int needed = 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i))
            needed += header->sectionSize(i);
    // Room the columns leave goes to the names.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    const QSize hint = dialog.sizeHint();
    int width = std::max(dialog.width(), hint.width() + std::max(0, needed - tree->sizeHint().width()));
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width());
    dialog.resize(width, std::max(dialog.height(), hint.height()));

    if (auto* model = dialog.findChild<QFileSystemModel*>()) {
        QPointer<QTreeView> view = tree;
        QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, [view, columns] {
            if (!view)
                return;
            for (int i = 1; i < columns; ++i)
                if (static_cast<QAbstractItemView*>(view)->sizeHintForColumn(i) > view->header()->sectionSize(i))
                    view->resizeColumnToContents(i);
        });
    }
}

// The toolkit's dialog reads a name with double quotes as a list of quoted names ("a" "b") and keeps
// what stands between the first two: `Plan for the "keep" corner.YRD` would be saved as keep.YRD,
// over a file the user never named, and it marks that file in the list as the name is typed. The
// program's dialogs choose one file, so a name with quotes is taken as typed, quotes and all; any
// other name goes the toolkit's way.
class OneFileDialog : public QFileDialog
{
public:
    explicit OneFileDialog(QWidget* owner) : QFileDialog(owner) {}

    // After Prepare: the field's typing is followed from here on.
    void FollowTyping()
    {
        if (QLineEdit* field = NameField())
            QObject::connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { Typed(text); });
        if (QPushButton* button = AcceptButton())
            mAcceptText = button->text();
    }
    QLineEdit* NameField() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
    // The file chosen, once the dialog was accepted.
    QString ChosenFile() const { return mTyped.isEmpty() ? selectedFiles().value(0) : mTyped; }

protected:
    void accept() override
    {
        mTyped.clear();
        QLineEdit* field = NameField();
        if (field == nullptr || fileMode() == Directory || !field->text().contains(QLatin1Char('"'))) {
            QFileDialog::accept();
            return;
        }
        const QString path = TypedPath(field->text());
        const QFileInfo info(path);
        if (info.isDir()) {
            setDirectory(path);
            field->clear();
            return;
        }
        const bool save = acceptMode() == AcceptSave;
        if (save && info.exists() && !testOption(DontConfirmOverwrite) &&
            !Ask(WB_YES_NO | WB_DEF_NO, info.fileName(), " already exists.\nDo you want to replace it?"))
            return;
        if (!save && !info.exists()) {
            Ask(WB_OK, info.fileName(), "\nFile not found.\nPlease verify the correct file name was given.");
            return;
        }
        mTyped = path;
        done(Accepted);
    }

private:
    QPushButton* AcceptButton() const
    {
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (buttons == nullptr)
            return nullptr;
        return buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    }
    // What the toolkit did with the quoted part as it was typed is undone: no file of that name is
    // marked, and the name typed may be saved.
    void Typed(const QString& text)
    {
        if (!text.contains(QLatin1Char('"')))
            return;
        if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView")))
            list->clearSelection();
        if (QPushButton* button = AcceptButton()) {
            button->setEnabled(!text.trimmed().isEmpty());
            button->setText(mAcceptText);
        }
    }
    // The name typed, in the folder shown unless it names its own; with the default extension when
    // it has none, as the toolkit gives any other name.
    QString TypedPath(const QString& typed) const
    {
        QString path = typed.startsWith(QStringLiteral("~/")) ? QDir::homePath() + typed.mid(1) : typed;
        path = directory().absoluteFilePath(path);
        const QFileInfo info(path);
        if (!defaultSuffix().isEmpty() && !info.isDir() && !info.fileName().contains(QLatin1Char('.')))
            path += QLatin1Char('.') + defaultSuffix();
        return path;
    }
    // The toolkit's own question about the file, in a box of the program's over the dialog.
    bool Ask(WinBits style, const QString& name, const char* text) const
    {
        WarningBox box(nullptr, style, PathToProgramText(native::PathFromQt(name)) + text);
        box.SetTitle(native::FromQt(windowTitle()));
        return box.Execute() == RET_YES;
    }

    QString mTyped;
    QString mAcceptText;
};

// Qt's own file dialog settings (its history, its columns) stay out of the user's files in tests.
void KeepToolkitSettingsInTests()
{
    static QTemporaryDir folder;
    static bool done = false;
    if (!done && folder.isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    done = true;
}

// Everything the dialog is asked for, on the toolkit's dialog; the filters' texts as the toolkit
// shows them, in the order given.
QStringList Prepare(QFileDialog& dialog, FileDialogMode mode, const std::string& title,
                    const std::vector<std::pair<std::string, std::string>>& filterList, const std::string& current,
                    const std::string& extension, const std::string& path)
{
    QStringList filters;
    QString selected;
    for (const auto& [name, pattern] : filterList) {
        QString patterns = native::ToQt(pattern);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString f = native::ToQt(name) + QStringLiteral(" (") + patterns + QStringLiteral(")");
        filters << f;
        if (name == current)
            selected = f;
    }
    dialog.setWindowTitle(native::ToQt(title));
    dialog.setAcceptMode(mode == FileDialogMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode == FileDialogMode::Save     ? QFileDialog::AnyFile
                       : mode == FileDialogMode::Folder ? QFileDialog::Directory
                                                        : QFileDialog::ExistingFile);
    if (mode == FileDialogMode::Folder)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setNameFilters(filters);
    if (!selected.isEmpty())
        dialog.selectNameFilter(selected);
    if (!extension.empty())
        dialog.setDefaultSuffix(native::ToQt(extension));
    const Start start = StartOf(path);
    dialog.setDirectory(start.folder);
    if (!start.file.isEmpty())
        dialog.selectFile(start.file);
    FitColumns(dialog);
    return filters;
}

} // namespace

// Beside the dialog it looks at: the toolkit's dialog is made, shown and its folder read only when a
// test asks, so that no other test sees events run while its scripted dialog stands.
GuiScript::FileDialogLook GuiScript::OpenFileDialogLook()
{
    FileDialogLook look;
    if (!OpenDialogMaker())
        return look;
    KeepToolkitSettingsInTests();
    native::EnsureToolkit();
    const std::unique_ptr<QFileDialog> made = OpenDialogMaker()();
    QFileDialog& dialog = *made;
    QEventLoop loop;
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &loop, &QEventLoop::quit);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec();
    look.folder = native::PathFromQt(dialog.directory().absolutePath());
    look.size = native::FromQt(dialog.size());
    if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = tree->header();
        look.listWidth = tree->viewport()->width();
        for (int i = 0; i < header->count(); ++i)
            if (!header->isSectionHidden(i))
                look.columns.push_back({native::FromQt(tree->model()->headerData(i, Qt::Horizontal).toString()),
                                        header->sectionSize(i),
                                        std::max(header->sectionSizeHint(i),
                                                 static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(i))});
    }
    dialog.hide();
    return look;
}

FileDialog::FileDialog(Window* parent, FileDialogMode mode) : mParent(parent), mMode(mode) {}

void FileDialog::SetDocument(const std::string& path)
{
    Document() = path;
}

std::string FileDialog::StartFolder()
{
    return native::PathFromQt(StartOf(std::string()).folder);
}

void FileDialog::AddFilter(const std::string& name, const std::string& pattern)
{
    mFilters.emplace_back(name, pattern);
    if (mCurFilter.empty())
        mCurFilter = name;
}

std::string FileDialog::WithDefaultExtension(const std::string& path) const
{
    if (mMode != FileDialogMode::Save || mDefaultExt.empty() || path.empty())
        return path;
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        return path;
    return path + "." + mDefaultExt;
}

namespace {

// The keys of the typed letters into the dialog's file-name field, with the focus there as the user's
// typing has it, then Enter; true when that ended the dialog with a file.
bool TypeAndEnter(OneFileDialog& dialog, const std::string& typed)
{
    QLineEdit* field = dialog.NameField();
    if (field == nullptr)
        return false;
    dialog.show();
    dialog.activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    const QString letters = QString::fromUtf8(typed.data(), qsizetype(typed.size()));
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const qsizetype length = letters.at(i).isHighSurrogate() && i + 1 < letters.size() ? 2 : 1;
        const QString letter = letters.mid(i, length);
        i += length - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, letter);
        QCoreApplication::sendEvent(field, &release);
    }
    // A box of the toolkit's own, asked from its dialog, has no script: it fails the test at once
    // and is answered No.
    QTimer unscripted;
    QObject::connect(&unscripted, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            GuiScript::Unscripted("the file dialog's own box \"" + native::FromQt(box->text()) + "\"");
            box->reject();
        }
    });
    unscripted.start(50);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    unscripted.stop();
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result() == QDialog::Accepted;
}

} // namespace

short FileDialog::Execute()
{
    GuiScript::FileDialogRecord record{mMode == FileDialogMode::Save, mTitle, mFilters, mDefaultExt, mPath, {}, {}};
    record.folder = native::PathFromQt(StartOf(mPath).folder);
    bool typed = false;
    std::string answer;
    if (GuiScript::IsTestMode()) {
        std::function<void()> whileOpen;
        if (!GuiScript::TakeFileDialogAnswer(answer, whileOpen, typed)) {
            GuiScript::RecordFileDialog(record);
            GuiScript::Unscripted("FileDialog \"" + mTitle + "\"");
            return 0;
        }
        if (whileOpen) {
            OpenDialogMaker() = [this] {
                auto dialog = std::make_unique<OneFileDialog>(native::OwnerWidget(mParent));
                dialog->setOption(QFileDialog::DontUseNativeDialog);
                Prepare(*dialog, mMode, mTitle, mFilters, mCurFilter, mDefaultExt, mPath);
                return dialog;
            };
            native::Guard([&] { whileOpen(); });
            OpenDialogMaker() = nullptr;
        }
        if (!typed) {
            record.answer = WithDefaultExtension(answer);
            GuiScript::RecordFileDialog(record);
            if (answer.empty())
                return 0;
            mPath = record.answer;
            return 1;
        }
        KeepToolkitSettingsInTests();
    }

    native::EnsureToolkit();
    OneFileDialog dialog(native::OwnerWidget(mParent));
    if (typed)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = Prepare(dialog, mMode, mTitle, mFilters, mCurFilter, mDefaultExt, mPath);
    dialog.FollowTyping();
    bool chosen = false;
    if (typed) {
        chosen = TypeAndEnter(dialog, answer);
    } else {
        native::DispatchScope scope;
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (!chosen || dialog.ChosenFile().isEmpty()) {
        GuiScript::RecordFileDialog(record);
        return 0;
    }
    mPath = WithDefaultExtension(native::PathFromQt(dialog.ChosenFile()));
    for (std::size_t i = 0; i < mFilters.size(); ++i)
        if (i < std::size_t(filters.size()) && filters[qsizetype(i)] == dialog.selectedNameFilter())
            mCurFilter = mFilters[i].first;
    record.answer = mPath;
    GuiScript::RecordFileDialog(record);
    return 1;
}
