#include "FileDialog.h"

#include "GuiScript.h"
#include "Window.h"
#include "native/QtText.h"
#include "native/Toolkit.h"
#include "native/WindowImpl.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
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

short FileDialog::Execute()
{
    GuiScript::FileDialogRecord record{mMode == FileDialogMode::Save, mTitle, mFilters, mDefaultExt, mPath, {}, {}};
    record.folder = native::PathFromQt(StartOf(mPath).folder);
    if (GuiScript::IsTestMode()) {
        std::string answer;
        std::function<void()> whileOpen;
        if (!GuiScript::TakeFileDialogAnswer(answer, whileOpen)) {
            GuiScript::RecordFileDialog(record);
            GuiScript::Unscripted("FileDialog \"" + mTitle + "\"");
            return 0;
        }
        if (whileOpen) {
            OpenDialogMaker() = [this] {
                auto dialog = std::make_unique<QFileDialog>(native::OwnerWidget(mParent));
                dialog->setOption(QFileDialog::DontUseNativeDialog);
                Prepare(*dialog, mMode, mTitle, mFilters, mCurFilter, mDefaultExt, mPath);
                return dialog;
            };
            native::Guard([&] { whileOpen(); });
            OpenDialogMaker() = nullptr;
        }
        record.answer = WithDefaultExtension(answer);
        GuiScript::RecordFileDialog(record);
        if (answer.empty())
            return 0;
        mPath = record.answer;
        return 1;
    }

    native::EnsureToolkit();
    QFileDialog dialog(native::OwnerWidget(mParent));
    const QStringList filters = Prepare(dialog, mMode, mTitle, mFilters, mCurFilter, mDefaultExt, mPath);
    int result = 0;
    {
        native::DispatchScope scope;
        result = dialog.exec();
    }
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        GuiScript::RecordFileDialog(record);
        return 0;
    }
    mPath = WithDefaultExtension(native::PathFromQt(dialog.selectedFiles().front()));
    for (std::size_t i = 0; i < mFilters.size(); ++i)
        if (i < std::size_t(filters.size()) && filters[qsizetype(i)] == dialog.selectedNameFilter())
            mCurFilter = mFilters[i].first;
    record.answer = mPath;
    GuiScript::RecordFileDialog(record);
    return 1;
}
