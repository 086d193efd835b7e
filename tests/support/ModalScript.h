#pragma once
// Answers the modal requests of a test, so that no test ever blocks in a modal loop: records
// every request, answers from a queue of handlers, and otherwise answers as a player who only
// confirms would (OK boxes with OK, questions with their default button, file and colour
// dialogs with Cancel, the program's own dialogs after the driver has had them). Installed for
// its lifetime.
#include <deque>
#include <functional>
#include <vector>

#include "platform/DialogBase.h"
#include "platform/ModalHost.h"

class ModalScript {
public:
    using Handler = std::function<platform::ModalAnswer(const platform::ModalRequest&)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Answers for the handlers of a test: a box's button, or a dialog's result (with the chosen
    // file of a file dialog).
    static platform::ModalAnswer BoxAnswer(QMessageBox::StandardButton button);
    static platform::ModalAnswer DialogAnswer(QDialog::DialogCode result, const QString& path = {});

    // The next request is answered by this handler.
    void push(Handler handler) { m_queue.push_back(std::move(handler)); }
    // The next box is answered with this button; the next dialog (file, colour or the program's
    // own) with this result.
    void pushButton(QMessageBox::StandardButton button);
    void pushResult(QDialog::DialogCode result);
    void pushFile(const QString& path);
    void pushColor(const QColor& color);

    // Drives a program dialog when no queued handler answers it; it is cancelled afterwards.
    std::function<void(platform::DialogBase&)> driver;
    // Answers of the next file-open requests that no queued handler answers; none left: Cancel.
    std::deque<platform::ModalAnswer> fileAnswers;

    std::vector<platform::ModalRequest> requests;
    // Message boxes only: as requested (with their owner), or just what they showed.
    std::vector<platform::ModalRequest> boxes() const;
    std::vector<platform::MessageBoxSpec> messages() const;
    std::vector<platform::ModalRequest> openFiles() const;

private:
    platform::ModalAnswer answer(const platform::ModalRequest& request);
    std::vector<platform::ModalRequest> ofKind(platform::ModalRequest::Kind kind) const;

    std::deque<Handler> m_queue;
};
