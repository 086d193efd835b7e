#pragma once
// Every message box and modal dialog of the program is requested here. The program shows
// the real Qt box or dialog; a test installs a responder that records each request and
// answers it, so that no test ever blocks in a modal loop.
#include <QColor>
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

class DialogBase;

// The buttons of a question.
inline constexpr QMessageBox::StandardButtons kYesNo = QMessageBox::Yes | QMessageBox::No;

struct MessageBoxSpec {
    QString text;
    QString caption;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;  // Ok, or Yes and No
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // One of the buttons; the first (Ok or Yes) when it names none of them.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

struct OpenFileSpec {
    QStringList nameFilters;  // as the file dialog takes them, one made by fileFilter() each
    QString initialDir;       // empty: the dialog chooses
};

// A filter of the file dialog: the label the player sees, and the patterns it stands for.
// File names here are case-sensitive, so each pattern is offered in both cases.
QString fileFilter(const QString& label, const QStringList& patterns);

struct ModalRequest {
    enum Kind { Message, OpenFile, ChooseColor, Dialog } kind = Message;
    const QWidget* owner = nullptr;
    MessageBoxSpec message;        // Message
    OpenFileSpec openFile;         // OpenFile
    DialogBase* dialog = nullptr;  // Dialog: initialised and shown; the responder may drive it
};

struct ModalAnswer {
    QMessageBox::StandardButton button = QMessageBox::NoButton;  // Message: the button pressed
    QDialog::DialogCode result = QDialog::Rejected;  // OpenFile, ChooseColor, Dialog: OK or Cancel
    QString path;                                    // OpenFile when accepted
    QColor color;                                    // ChooseColor when accepted
};

using ModalResponder = std::function<ModalAnswer(const ModalRequest&)>;

class ModalHost {
public:
    static ModalHost& instance();

    QMessageBox::StandardButton messageBox(const QWidget* owner, MessageBoxSpec spec);
    // The chosen file's full path, or nothing when the player cancels.
    std::optional<QString> openFile(const QWidget* owner, const OpenFileSpec& spec);
    // The colour dialog starts at black; its custom wells are kept for the run.
    std::optional<QColor> chooseColor(const QWidget* owner);
    // Runs a dialog of the program modally and returns its result.
    QDialog::DialogCode runDialog(DialogBase& dialog);

    // Tests: replaces the real boxes and dialogs; an empty responder restores them.
    void setResponder(ModalResponder responder) { m_responder = std::move(responder); }

    // While the program ends, no box waits for an answer: those open are closed and every
    // request, open or new, gets the answer of a box closed unanswered (No, Ok, Cancel,
    // nothing).
    void setEnding(bool ending);

private:
    ModalResponder m_responder;
    bool m_ending = false;
};

// Shorthand used all over the program.
inline QMessageBox::StandardButton messageBox(
    const QWidget* owner, const QString& text, const QString& caption,
    QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
    return ModalHost::instance().messageBox(owner, {text, caption, buttons, icon, defaultButton});
}

}  // namespace platform
