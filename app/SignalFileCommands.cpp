// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalFileCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "MessageDialogs.h"
#include "ProgramState.h"
#include "QtText.h"
#include "analysis/ExampleSignals.h"
#include "analysis/MessageText.h"

namespace app {

namespace {

// A file's or folder's name between „ and “, on one line and not too long for a dialog.
QString QuotedName(const QString& name, std::size_t maxCharacters = 60) {
    // toStdString gives UTF-8, the form the analysis code takes text in.
    return FromUtf8(analysis::Quoted(name.toStdString(), maxCharacters));
}

const QString kSuffix = FromUtf8(analysis::kSignalFileSuffix);

// The name without the signal file's suffix: the title a file has unless it names one.
QString NameWithoutSuffix(const QString& path) {
    QString name = QFileInfo(path).fileName();
    // Case-insensitive, so "Netz.TERVALONDA" becomes "Netz", while "Netz.txt" keeps its name.
    if (name.endsWith(kSuffix, Qt::CaseInsensitive)) {
        name.chop(kSuffix.size());
    }
    return name;
}

// The first bytes of a regular file, read without ever waiting: a named pipe or a device
// put in a file's place is not opened for reading. Nothing when it cannot be read.
std::optional<std::string> FirstBytesOf(const QString& path, std::size_t count) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // stat follows symbolic links. Anything that is not a regular file gives nothing, and
    // IsSignalFile then hands the file to the signal reader, which explains the problem.
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // O_NONBLOCK keeps the open from waiting if a named pipe has taken the file's place since
    // stat. O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    // Checked again on the open descriptor, because the name may point to another file than the
    // one stat saw.
    bool readable = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    while (readable && filled < count) {
        const ssize_t got = ::read(fd, bytes.data() + filled, count - filled);
        // A read cut short by a signal is simply retried.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero is end of file, so a short file is still readable. A negative result, including a
        // would-block on a non-regular file, counts as unreadable.
        if (got <= 0) {
            readable = got == 0;
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (!readable) {
        return std::nullopt;
    }
    // A 100-byte file read with a count of 4096 returns exactly 100 bytes.
    bytes.resize(filled);
    return bytes;
}

// The built-in example that the coefficients are, if any.
const analysis::ExampleSignal* BuiltInExample(const analysis::Coefficients& coefficients) {
    // Matches only when both voltage and current equal an example's; the first match wins.
    for (const analysis::ExampleSignal& example : analysis::ExampleSignals()) {
        if (example.Voltage == coefficients.Voltage && example.Current == coefficients.Current) {
            return &example;
        }
    }
    return nullptr;
}

QMenu* MakeSubmenu(QWidget* parent, const QString& title) {
    auto* menu = new QMenu(title, parent);
    // The recent and example entries carry their path or comment as tooltip, and only with this
    // setting does the menu show it.
    menu->setToolTipsVisible(true);
    return menu;
}

void ShowInMenu(QMenu& menu, QAction* action, bool shown) {
    // The check keeps an action from being added twice or removed when it is absent.
    const bool inMenu = menu.actions().contains(action);
    if (shown && !inMenu) {
        menu.addAction(action);
    } else if (!shown && inMenu) {
        menu.removeAction(action);
    }
}

} // namespace

QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    // A null pointer or data without URLs gives an empty list.
    if (!data || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        // URLs that are not local files, such as web addresses, are left out.
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            files << url.toLocalFile();
        }
    }
    return files;
}

QString MenuEntryText(const QString& text) {
    QString shown = text;
    for (QChar& c : shown) {
        // Tabs, line breaks and other control characters become spaces, so a name always stays on
        // one menu line.
        if (c.category() == QChar::Other_Control) {
            c = QChar(u' ');
        }
    }
    shown = ShortenedInTheMiddle(shown, 60);
    // Doubling the ampersand makes the menu show it literally instead of taking it as a shortcut
    // marker: "A&B" becomes "A&&B".
    shown.replace(QChar(u'&'), QStringLiteral("&&"));
    return shown;
}

SignalFileCommands::SignalFileCommands(QWidget& window, ProgramState& state, CommandScreen& screen)
    : window_(window), state_(state), screen_(screen) {
    // Each action belongs to the window and is added to it, so its shortcut works in the whole
    // window even when no visible menu holds it. Its text stays empty until Retranslate.
    const auto makeAction = [this](const QString& text, const QKeySequence& shortcut,
                                   const QString& tip, auto command) {
        auto* action = new QAction(text, &window_);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(tip);
        action->setStatusTip(tip);
        connect(action, &QAction::triggered, this, command);
        window_.addAction(action);
        return action;
    };
    open_ = makeAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_O), QString(),
                       [this] { OpenChosenFiles(); });
    saveSignal_ = makeAction(QString(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), QString(),
                             [this] { SaveSignalAs(); });
    // Fills the texts that makeAction left empty.
    Retranslate();
    // By default every measurement is refused and none is reported as opened, so none enters the
    // recent list.
    OpenMeasurements = [this](const QStringList& paths) { return RefuseMeasurements(paths); };
    // The teacher's examples are read when a menu that shows them opens, not at start.
}

SignalFileCommands::~SignalFileCommands() = default;

void SignalFileCommands::Retranslate() {
    const auto setTexts = [](QAction* action, const QString& text, const QString& tip) {
        action->setText(text);
        action->setToolTip(tip);
        action->setStatusTip(tip);
    };
    setTexts(open_, QCoreApplication::translate("SignalFileCommands", "Öffnen …"),
             QCoreApplication::translate(
                 "SignalFileCommands", "Eine Signaldatei (.tervalonda) oder eine Messung öffnen"));
    setTexts(
        saveSignal_, QCoreApplication::translate("SignalFileCommands", "Signal speichern …"),
        QCoreApplication::translate(
            "SignalFileCommands", "Die 14 Koeffizienten als Signaldatei (.tervalonda) speichern"));
    // A menu whose QMenu is already gone is skipped.
    for (const FollowingMenu& following : recentMenus_) {
        if (following.menu) {
            following.menu->setTitle(
                QCoreApplication::translate("SignalFileCommands", "Zuletzt geöffnet"));
        }
    }
    // The teacher's examples say why a file cannot be read in words made when the menu
    // opens next.
}

// The per-user data folder, on Linux typically ~/.local/share, followed by tervalonda/Beispiele.
QString SignalFileCommands::TeacherExamplesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tervalonda/Beispiele");
}

// ---------------------------------------------------------------- opening

void SignalFileCommands::OpenChosenFiles() {
    // An unfinished entry that the user does not settle stops the command before any dialog opens.
    if (!screen_.CheckPendingEntry()) {
        return;
    }
    // The start folder is the last folder used if it still exists, otherwise the examples folder
    // if it exists, otherwise the documents folder.
    QString folder = recent_.LastFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QFileInfo(TeacherExamplesFolder()).isDir()
                     ? TeacherExamplesFolder()
                     : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    const QStringList paths = screen_.ChooseFilesToOpen(folder);
    if (!paths.isEmpty()) {
        OpenFilesPastTheGate(paths);
    }
}

void SignalFileCommands::OpenFiles(const QStringList& paths) {
    // An empty request asks nothing about a pending entry.
    if (!paths.isEmpty() && screen_.CheckPendingEntry()) {
        OpenFilesPastTheGate(paths);
    }
}

void SignalFileCommands::OpenFilesPastTheGate(const QStringList& paths) {
    // A file named twice in one request (dropped twice, named twice on the command line) is
    // opened once.
    QStringList unique;
    // Making paths absolute first lets "a.tervalonda" and "./a.tervalonda" fall together.
    // removeDuplicates compares case-sensitively.
    for (const QString& given : paths) {
        unique << AbsoluteFilePath(given);
    }
    unique.removeDuplicates();
    QStringList measurements;
    for (const QString& path : unique) {
        // Each missing file gets its own message, and the remaining files are still opened.
        if (!QFileInfo::exists(path)) {
            FileGone(path);
        } else if (IsSignalFile(path)) {
            LoadSignalFile(path);
        } else {
            measurements << path;
        }
    }
    // All measurements go to the handler in one call, and only the paths it returns count as
    // opened.
    if (!measurements.isEmpty() && OpenMeasurements) {
        for (const QString& opened : OpenMeasurements(measurements)) {
            NoteOpenedFile(opened);
        }
    }
    // FileGone may have removed entries without refreshing the menus, so they follow the list here
    // once at the end.
    FollowRecentFiles();
}

void SignalFileCommands::NoteOpenedFile(const QString& path) {
    recent_.Add(path);
    // The next dialog starts in the folder of this file.
    recent_.SetLastFolder(QFileInfo(AbsoluteFilePath(path)).absolutePath());
    FollowRecentFiles();
}

bool SignalFileCommands::IsSignalFile(const QString& path) const {
    // A file named as a signal file is read as one, so that a damaged one is told what is
    // wrong with it rather than taken for a measurement. What cannot be read at all (a
    // folder, a device, no permission) goes to the signal reader too, which says why.
    if (path.endsWith(kSuffix, Qt::CaseInsensitive)) {
        return true;
    }
    // 4096 bytes are enough to tell the content apart. A file that cannot be read at all goes to
    // the signal reader, which says why.
    const std::optional<std::string> start = FirstBytesOf(path, 4096);
    return !start || analysis::LooksLikeSignalFile(*start);
}

void SignalFileCommands::LoadSignalFile(const QString& path) {
    const analysis::SignalFileReading reading = analysis::ReadSignalFileFrom(FileSystemPath(path));
    if (!reading.Signal) {
        screen_.ShowError(
            QCoreApplication::translate("SignalFileCommands",
                                        "Die Datei %1 lässt sich nicht öffnen.\r\r%2")
                .arg(QuotedName(QFileInfo(path).fileName()), FromUtf8(reading.Error)));
        return;
    }
    // SetCoefficients records the step and clears the surface. Remember comes last, so
    // UnchangedDocument matches right after loading.
    state_.SetCoefficients({reading.Signal->Voltage, reading.Signal->Current});
    NoteOpenedFile(path);
    Remember(path, *reading.Signal);
}

void SignalFileCommands::FileGone(const QString& path) {
    const QFileInfo info(path);
    QString text = QCoreApplication::translate("SignalFileCommands",
                                               "Die Datei %1 im Ordner %2 gibt es nicht (mehr).")
                       .arg(QuotedName(info.fileName()),
                            QuotedName(QDir::toNativeSeparators(info.absolutePath()), 80));
    // The sentence about the recent list is added only when the path really was in it.
    if (recent_.Remove(path)) {
        text += QCoreApplication::translate("SignalFileCommands",
                                            "\r\rSie ist aus „Zuletzt geöffnet“ entfernt.");
    }
    screen_.ShowError(text);
}

QStringList SignalFileCommands::RefuseMeasurements(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) {
        names << QuotedName(QFileInfo(path).fileName());
    }
    // The singular or plural text is chosen by count. With several files, their quoted names are
    // joined by ", ".
    const QString what =
        paths.size() == 1
            ? QCoreApplication::translate(
                  "SignalFileCommands",
                  "%1 ist keine Signaldatei (.tervalonda).\r\rMessungen lassen sich im "
                  "Programmfenster noch nicht öffnen.\rAuf der Kommandozeile wertet "
                  "„tervalonda --analyze DATEI“ sie aus.")
            : QCoreApplication::translate(
                  "SignalFileCommands",
                  "%1 sind keine Signaldateien (.tervalonda).\r\rMessungen lassen sich im "
                  "Programmfenster noch nicht öffnen.\rAuf der Kommandozeile wertet "
                  "„tervalonda --analyze DATEI“ sie aus.");
    screen_.ShowError(what.arg(names.join(QStringLiteral(", "))));
    // Empty: nothing was opened, so nothing is noted as opened.
    return {};
}

void SignalFileCommands::Remember(const QString& path, const analysis::SignalFile& content) {
    // The path and the content are always set together.
    documentPath_ = path;
    document_ = content;
}

const analysis::SignalFile* SignalFileCommands::UnchangedDocument() const {
    // The document counts as unchanged only while both spectra equal it; an undo back to them
    // makes it match again.
    if (document_ && document_->Voltage == state_.Voltage() &&
        document_->Current == state_.Current()) {
        return &*document_;
    }
    return nullptr;
}

// ---------------------------------------------------------------- saving

void SignalFileCommands::SaveSignalAs() {
    if (!screen_.CheckPendingEntry()) {
        return;
    }
    const QString path = screen_.ChooseSignalFileToSave(SuggestedSaveFile());
    if (path.isEmpty()) {
        return;
    }
    // Nothing comes back when the user cancels the details dialog, and then nothing is written.
    const std::optional<SignalDetails> details = screen_.AskSignalDetails(SuggestedDetails(path));
    if (details) {
        SaveSignalTo(path, *details);
    }
}

QString SignalFileCommands::SuggestedSaveFile() const {
    // The document's own path is suggested only while the coefficients still are that document.
    if (!documentPath_.isEmpty() && UnchangedDocument()) {
        return documentPath_;
    }
    QString folder = recent_.LastFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    const analysis::ExampleSignal* example = BuiltInExample(state_.Coefficients());
    // A built-in example suggests its own file name; other coefficients suggest "Signal" plus the
    // suffix.
    const QString name = example ? FromUtf8(analysis::SignalFileName(example->Name))
                                 : QStringLiteral("Signal") + kSuffix;
    return QDir(folder).filePath(name);
}

SignalDetails SignalFileCommands::SuggestedDetails(const QString& path) const {
    // A file that is replaced keeps its title and comment unless the user changes them.
    if (QFileInfo(path).isFile()) {
        const analysis::SignalFileReading existing =
            analysis::ReadSignalFileFrom(FileSystemPath(path));
        if (existing.Signal) {
            return {FromUtf8(existing.Signal->Title), FromUtf8(existing.Signal->Comment)};
        }
    }
    // By default the title is the chosen file name without the suffix. The comment comes from the
    // unchanged document, else from the matching example, else stays empty.
    SignalDetails details{NameWithoutSuffix(path), QString()};
    if (const analysis::SignalFile* document = UnchangedDocument()) {
        details.comment = FromUtf8(document->Comment);
    } else if (const analysis::ExampleSignal* example = BuiltInExample(state_.Coefficients())) {
        details.comment = FromUtf8(example->Explanation);
    }
    return details;
}

QString SignalFileCommands::SaveSignalTo(const QString& path, const SignalDetails& details) {
    // Title and comment are stored trimmed of surrounding white space.
    const analysis::SignalFile content{details.title.trimmed().toStdString(),
                                       details.comment.trimmed().toStdString(), state_.Voltage(),
                                       state_.Current()};
    const std::optional<std::string> text = analysis::WriteSignalFile(content);
    QString error;
    if (!text) {
        error = QCoreApplication::translate(
            "SignalFileCommands", "Die Koeffizienten lassen sich nicht als Signaldatei schreiben.");
    } else {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves an existing file untouched. The size comparison catches a short write.
        QSaveFile file(path);
        const auto size = static_cast<qint64>(text->size());
        if (!file.open(QIODevice::WriteOnly) || file.write(text->data(), size) != size ||
            !file.commit()) {
            error = file.errorString();
        }
    }
    if (!error.isEmpty()) {
        screen_.ShowError(
            QCoreApplication::translate("SignalFileCommands",
                                        "Die Datei %1 lässt sich nicht speichern.\r\r%2")
                .arg(QuotedName(QFileInfo(path).fileName()), error));
        // The error text goes both to the user and back to the caller; an empty string means the
        // file was saved.
        return error;
    }
    // The absolute form is remembered, the same form the recent list holds.
    const QString absolute = AbsoluteFilePath(path);
    NoteOpenedFile(absolute);
    Remember(absolute, content);
    return {};
}

// ---------------------------------------------------------------- the recent files

QMenu* SignalFileCommands::NewRecentMenu(QWidget* parent) {
    QMenu* menu =
        MakeSubmenu(parent, QCoreApplication::translate("SignalFileCommands", "Zuletzt geöffnet"));
    // Recent menus have no separator, so ShowFirstEntries leaves separators out of them.
    FollowingMenu following{menu, nullptr, {}};
    // All kMaxFiles entries are made once and only shown or hidden later.
    for (qsizetype i = 0; i < RecentFiles::kMaxFiles; ++i) {
        auto* entry = new QAction(menu);
        connect(entry, &QAction::triggered, this,
                [this, entry] { OpenFiles({entry->data().toString()}); });
        following.entries.push_back(entry);
    }
    // Another instance of the program may have changed the list meanwhile.
    connect(menu, &QMenu::aboutToShow, this, &SignalFileCommands::FollowRecentFiles);
    ShowRecentFiles(following, recent_.Paths());
    recentMenus_.push_back(std::move(following));
    return menu;
}

void SignalFileCommands::FollowRecentFiles() {
    // Menus that have since been destroyed are dropped before the list is shown again.
    std::erase_if(recentMenus_, [](const FollowingMenu& following) { return !following.menu; });
    const QStringList paths = recent_.Paths();
    for (FollowingMenu& following : recentMenus_) {
        ShowRecentFiles(following, paths);
    }
}

void SignalFileCommands::ShowRecentFiles(FollowingMenu& following, const QStringList& paths) {
    // With 3 paths, entries 0 to 2 are filled and shown, and entries 3 to 7 are taken out of the
    // menu.
    const auto count = std::min(following.entries.size(), static_cast<std::size_t>(paths.size()));
    for (std::size_t i = 0; i < count; ++i) {
        QAction* entry = following.entries[i];
        const QString& path = paths[static_cast<qsizetype>(i)];
        // The leading "&1" to "&8" makes the digit the entry's keyboard shortcut.
        entry->setText(
            QStringLiteral("&%1 %2").arg(i + 1).arg(MenuEntryText(QFileInfo(path).fileName())));
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        entry->setData(path);
    }
    ShowFirstEntries(following, count);
    // An empty list leaves the submenu greyed out.
    following.menu->menuAction()->setEnabled(count > 0);
}

void SignalFileCommands::ShowFirstEntries(FollowingMenu& following, std::size_t count) {
    // Entries are only ever added at the end and taken from the end, so the ones shown stay
    // in their order, after the separator.
    QMenu& menu = *following.menu;
    // The separator is added before the entries, so it always stands between the menu's earlier
    // items and the files.
    if (following.separator && count > 0) {
        ShowInMenu(menu, following.separator, true);
    }
    for (std::size_t i = 0; i < following.entries.size(); ++i) {
        ShowInMenu(menu, following.entries[i], i < count);
    }
    if (following.separator && count == 0) {
        ShowInMenu(menu, following.separator, false);
    }
}

// ---------------------------------------------------------------- the teacher's examples

void SignalFileCommands::FollowTeacherExamples(QMenu& examples) {
    // The separator belongs to the examples menu and sets the teacher's files apart from its items
    // already there.
    auto* separator = new QAction(&examples);
    separator->setSeparator(true);
    FollowingMenu following{&examples, separator, {}};
    connect(&examples, &QMenu::aboutToShow, this, &SignalFileCommands::RefreshTeacherExamples);
    // Until a menu first opens, the folder has not been read, so no teacher examples are shown
    // yet.
    ShowTeacherExamples(following);
    exampleMenus_.push_back(std::move(following));
}

void SignalFileCommands::RefreshTeacherExamples() {
    // The folder is listed again each time any examples menu is about to open.
    teacherExamples_ = analysis::ListSignalFolder(FileSystemPath(TeacherExamplesFolder()));
    std::erase_if(exampleMenus_, [](const FollowingMenu& following) { return !following.menu; });
    for (FollowingMenu& following : exampleMenus_) {
        ShowTeacherExamples(following);
    }
}

void SignalFileCommands::ShowTeacherExamples(FollowingMenu& following) {
    const auto& listed = teacherExamples_.Signals;
    const auto& problems = teacherExamples_.Problems;
    const std::size_t shown = listed.size() + problems.size();
    // Entries are only ever added, never deleted; ShowFirstEntries hides those beyond the current
    // count.
    while (following.entries.size() < shown) {
        auto* entry = new QAction(following.menu);
        connect(entry, &QAction::triggered, this, [this, entry] {
            bool isExample = false;
            // A problem entry holds an empty QVariant, so the conversion fails and nothing is
            // loaded.
            const qulonglong index = entry->data().toULongLong(&isExample);
            if (isExample) {
                LoadTeacherExample(static_cast<std::size_t>(index));
            }
        });
        following.entries.push_back(entry);
    }
    for (std::size_t i = 0; i < shown; ++i) {
        QAction* entry = following.entries[i];
        if (i < listed.size()) {
            const analysis::SignalFolderEntry& example = listed[i];
            const QString comment = FromUtf8(example.Signal.Comment);
            const QString tip = comment.isEmpty()
                                    ? QDir::toNativeSeparators(FromFileSystemPath(example.Path))
                                    : comment;
            entry->setText(MenuEntryText(FromUtf8(example.MenuTitle)));
            entry->setToolTip(tip);
            entry->setStatusTip(tip);
            // The stored index refers to teacherExamples_.Signals as it is at this showing.
            entry->setData(QVariant::fromValue(static_cast<qulonglong>(i)));
            entry->setEnabled(true);
        } else {
            // A file that cannot be read stands in the menu, greyed, with the reason, so the
            // teacher learns why it is not there.
            const QString problem = FromUtf8(problems[i - listed.size()]);
            // A problem that has the form „name“: reason is cut after the closing quote, so
            // „a.tervalonda“: reason becomes „a.tervalonda“ – nicht lesbar. Without that form, the
            // whole text is shown.
            const qsizetype nameEnd = problem.indexOf(QStringLiteral("“: "));
            const QString text = nameEnd < 0 ? problem
                                             : problem.left(nameEnd + 1) +
                                                   QCoreApplication::translate("SignalFileCommands",
                                                                               " – nicht lesbar");
            entry->setText(MenuEntryText(text));
            entry->setToolTip(problem);
            entry->setStatusTip(problem);
            entry->setData(QVariant());
            entry->setEnabled(false);
        }
    }
    ShowFirstEntries(following, shown);
}

void SignalFileCommands::LoadTeacherExample(std::size_t index) {
    // Another menu's opening may have read the folder anew, so an old index can lie beyond the
    // list.
    if (index >= teacherExamples_.Signals.size() || !screen_.CheckPendingEntry()) {
        return;
    }
    const analysis::SignalFolderEntry& example = teacherExamples_.Signals[index];
    state_.SetCoefficients({example.Signal.Voltage, example.Signal.Current});
    // Remembering the example's path lets a later save suggest that file and its title.
    Remember(FromFileSystemPath(example.Path), example.Signal);
}

} // namespace app
