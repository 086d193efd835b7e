#pragma once
// Every message box and modal dialog of the program is requested here. The program shows
// the real Qt box or dialog; a test installs a responder that records each request and
// answers it, so that no test ever blocks in a modal loop.
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

class DialogBase;

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Error, Question, Exclamation, Information };
// Results of boxes and dialogs.
enum DialogResult { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };

struct MessageBoxSpec {
    QString text;
    QString caption;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = IdOk;  // IdOk, IdYes or IdNo
};

// Filters are bar-separated label|pattern pairs, closed by a bar.
struct OpenFileSpec {
    QString filter;
    QString initialDir;  // empty: the dialog chooses
};

struct ModalRequest {
    enum Kind { Message, OpenFile, ChooseColor, Dialog } kind = Message;
    const QWidget* owner = nullptr;
    MessageBoxSpec message;        // Message
    OpenFileSpec openFile;         // OpenFile
    DialogBase* dialog = nullptr;  // Dialog: initialised and shown; the responder may drive it
};

struct ModalAnswer {
    int result = IdCancel;  // the box's button, or the dialog's result
    QString path;           // OpenFile on OK
    QColor color;           // ChooseColor on OK
};

using ModalResponder = std::function<ModalAnswer(const ModalRequest&)>;

class ModalHost {
public:
    static ModalHost& instance();

    int messageBox(const QWidget* owner, const MessageBoxSpec& spec);
    // The chosen file's full path, or nothing when the player cancels.
    std::optional<QString> openFile(const QWidget* owner, const OpenFileSpec& spec);
    // The colour dialog starts at black; its custom wells are kept for the run.
    std::optional<QColor> chooseColor(const QWidget* owner);
    // Runs a dialog of the program modally and returns its result (IdOk or IdCancel).
    int runDialog(DialogBase& dialog);

    // Tests: replaces the real boxes and dialogs; an empty responder restores them.
    void setResponder(ModalResponder responder) { m_responder = std::move(responder); }
    bool scripted() const { return static_cast<bool>(m_responder); }

    // While the program ends, no box waits for an answer: those open are closed and every
    // request, open or new, gets the answer of a box closed unanswered (No, Cancel, nothing).
    void setEnding(bool ending);

private:
    ModalResponder m_responder;
    bool m_ending = false;
};

// Shorthand used all over the program.
inline int messageBox(const QWidget* owner, const QString& text, const QString& caption,
                      MsgButtons buttons, MsgIcon icon, int defaultButton = IdOk) {
    return ModalHost::instance().messageBox(owner, {text, caption, buttons, icon, defaultButton});
}

}  // namespace platform
