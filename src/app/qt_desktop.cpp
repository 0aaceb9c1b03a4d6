/*
 * Carries out the program's desktop requests through Qt: message boxes, file dialogs, settings,
 * starting programs and the clock. Text comes in and goes out as std::string and is converted at
 * this border. Warnings passed to note() wait in notes_ until flushNotes() or the next message,
 * fault or question shows them, so they appear ahead of it. Each box or file dialog runs inside a
 * ModalScope, which tells the window through modal_hook_ that it is open.
 */
#include "app/qt_desktop.h"
#include "model/qt_convert.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

#include "model/cp1254.h"

namespace veltro {

namespace {

std::string s(const QString& q) {
    return q.toStdString();
}

// Qt takes the pattern from inside the parentheses and shows the whole text: "*.csv" becomes
// "*.csv (*.csv)".
QString dialogFilter(const std::string& glob) {
    return q(glob) + " (" + q(glob) + ")";
}

} // namespace

// Pairs the +1 and -1 calls of the modal hook, so that every return path, early ones included,
// reports the box as closed. It must be a local that outlives exec().
struct QtDesktop::ModalScope {
    explicit ModalScope(QtDesktop& d) : d_(d) {
        if (d_.modal_hook_) d_.modal_hook_(+1);
    }
    ~ModalScope() {
        if (d_.modal_hook_) d_.modal_hook_(-1);
    }
    QtDesktop& d_;
};

QtDesktop::QtDesktop(QString settings_dir) : settings_dir_(std::move(settings_dir)) {}

// Shows nothing by itself, so it can be called where a box would interrupt.
void QtDesktop::note(const std::string& text, const std::string& title) {
    notes_.add(text, title);
}

void QtDesktop::flushNotes() {
    if (notes_.empty()) return;
    // The language is asked for when the warnings are shown, not when they were noted; without a
    // callback it is 0.
    for (const auto& [text, title] : notes_.take(lang_ ? lang_() : 0)) {
        ModalScope scope(*this);
        QMessageBox box(QMessageBox::NoIcon, q(title), q(text), QMessageBox::Ok, parent_);
        box.exec();
    }
}

void QtDesktop::message(const std::string& text, const std::string& title) {
    // Warnings held back come first, in their order.
    flushNotes();
    // Opened only after flushNotes() has closed its own scopes, so one held warning and this
    // message give the hook +1, -1, +1, -1 rather than nested calls.
    ModalScope scope(*this);
    QMessageBox box(QMessageBox::NoIcon, q(title), q(text), QMessageBox::Ok, parent_);
    box.exec();
}

void QtDesktop::fault(const FaultBox& f) {
    flushNotes();
    ModalScope scope(*this);
    QMessageBox box(QMessageBox::NoIcon, q(f.title), q(f.text), QMessageBox::Ok, parent_);
    if (!f.explanation.empty()) box.setInformativeText(q(f.explanation));
    box.exec();
}

int QtDesktop::askYesNoCancel(const std::string& text, const std::string& title) {
    flushNotes();
    ModalScope scope(*this);
    QMessageBox box(QMessageBox::Information, q(title), q(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    // Esc and closing the box both count as Cancel, which the default case below turns into
    // kAnswerCancel.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return kAnswerYes;
    case QMessageBox::No:
        return kAnswerNo;
    default:
        return kAnswerCancel;
    }
}

int QtDesktop::askChoice(const std::string& text, const std::string& title,
                         const std::vector<std::string>& buttons) {
    flushNotes();
    ModalScope scope(*this);
    QMessageBox box(QMessageBox::Warning, q(title), q(text), QMessageBox::NoButton, parent_);
    std::vector<QPushButton*> pushed;
    for (const std::string& b : buttons)
        pushed.push_back(box.addButton(q(b), QMessageBox::ActionRole));
    // Without buttons there is no answer to give, and pushed.back() below needs at least one.
    if (pushed.empty()) return -1;
    // The last button answers Enter, Esc and closing the box alike, so callers should put the
    // answer that does least last. With three buttons that is index 2.
    box.setEscapeButton(pushed.back());
    box.setDefaultButton(pushed.back());
    box.exec();
    for (std::size_t i = 0; i < pushed.size(); ++i)
        if (box.clickedButton() == pushed[i]) return static_cast<int>(i);
    return static_cast<int>(pushed.size()) - 1;
}

std::optional<std::string> QtDesktop::openFileName(const std::string& filter) {
    ModalScope scope(*this);
    QFileDialog dlg(parent_);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilter(dialogFilter(filter));
    dlg.setDirectory(QDir::currentPath());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return s(dlg.selectedFiles().front());
}

std::optional<std::string> QtDesktop::saveFileName(const std::string& filter,
                                                   const std::string& initialName,
                                                   const std::string& suffix) {
    ModalScope scope(*this);
    QFileDialog dlg(parent_);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(dialogFilter(filter));
    dlg.setDirectory(QDir::currentPath());
    // A name typed without an extension gets the suffix, and the dialog asks
    // before that file is overwritten.
    dlg.setDefaultSuffix(q(suffix));
    // A full path also takes the dialog to its folder, so this has to follow setDirectory(), which
    // is only the start for a bare name.
    if (!initialName.empty()) dlg.selectFile(q(initialName));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return s(dlg.selectedFiles().front());
}

static std::unique_ptr<QSettings> openSettings(const QString& dir, const std::string& app) {
    // With no folder given, the name serves as both organisation and application in the user's own
    // store; otherwise "dir/app.conf" is used in INI format.
    if (dir.isEmpty()) return std::make_unique<QSettings>(q(app), q(app));
    return std::make_unique<QSettings>(dir + "/" + q(app) + ".conf", QSettings::IniFormat);
}

std::string QtDesktop::readSetting(const std::string& app, const std::string& section,
                                   const std::string& key) {
    auto st = openSettings(settings_dir_, app);
    // A missing key gives an empty string, which the caller cannot tell from a stored empty value.
    return s(st->value(q(section) + "/" + q(key)).toString());
}

void QtDesktop::writeSetting(const std::string& app, const std::string& section,
                             const std::string& key, const std::string& value) {
    auto st = openSettings(settings_dir_, app);
    st->setValue(q(section) + "/" + q(key), q(value));
    // Writes the value out now instead of leaving it to a later moment.
    st->sync();
}

std::string QtDesktop::programFolder() {
    return s(QCoreApplication::applicationDirPath());
}

bool QtDesktop::fileExists(const std::string& path) {
    return QFileInfo::exists(q(path));
}

std::optional<std::string> QtDesktop::findProgram(const std::string& name) {
    QString found = QStandardPaths::findExecutable(q(name));
    if (found.isEmpty()) return std::nullopt;
    return s(found);
}

bool QtDesktop::startProgram(const std::string& path, const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args)
        list << q(a);
    // The started program runs on its own and outlives this one; true says only that it started.
    return QProcess::startDetached(q(path), list);
}

bool QtDesktop::openWithDefaultHandler(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(q(path)));
}

void QtDesktop::setWorkingFolder(const std::string& folder) {
    // The file dialogs open in the current directory, so this also decides where they start. An
    // empty folder changes nothing.
    if (!folder.empty()) QDir::setCurrent(q(folder));
}

std::string Stamp_Date_Time(const QLocale& locale, const QDateTime& when) {
    // The pattern comes from the locale, the digits and AM/PM from the C locale: "dd.MM.yyyy
    // HH:mm" gives "05.03.2024 14:07" in any language. A narrow no-break space in the pattern is
    // one character that leads to the fallback below.
    std::string text = s(QLocale::c().toString(when, locale.dateTimeFormat(QLocale::ShortFormat)));
    if (cp1254_representable(text)) return text;
    return s(QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd HH:mm")));
}

std::string QtDesktop::nowShortDateTime() {
    return Stamp_Date_Time(QLocale::system(), QDateTime::currentDateTime());
}

void QtDesktop::quit() {
    // The hook runs while the window still exists; exit() only asks the event loop to end, so code
    // after a call of quit() still runs.
    if (quit_hook_) quit_hook_();
    QCoreApplication::exit(0);
}

} // namespace veltro
