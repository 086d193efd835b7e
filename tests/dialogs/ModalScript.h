#pragma once
// Answers the modal requests of a test: records every message box and file-open request,
// hands program dialogs to a driver, and restores the real boxes when it goes away.
#include <deque>
#include <functional>
#include <vector>

#include "platform/DialogBase.h"
#include "platform/ModalHost.h"

class ModalScript {
public:
    ModalScript() {
        platform::ModalHost::instance().setResponder(
            [this](const platform::ModalRequest& r) { return answer(r); });
    }
    ~ModalScript() { platform::ModalHost::instance().setResponder({}); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Drives a running dialog; a dialog that the driver leaves open is cancelled.
    std::function<void(platform::DialogBase&)> driver;
    // Answers of the next file-open requests; none left means Cancel.
    std::deque<platform::ModalAnswer> fileAnswers;

    std::vector<platform::ModalRequest> messages;
    std::vector<platform::ModalRequest> openFiles;

private:
    platform::ModalAnswer answer(const platform::ModalRequest& r) {
        platform::ModalAnswer a;
        switch (r.kind) {
            case platform::ModalRequest::Message:
                messages.push_back(r);
                a.result = platform::IdOk;
                break;
            case platform::ModalRequest::OpenFile:
                openFiles.push_back(r);
                if (!fileAnswers.empty()) {
                    a = fileAnswers.front();
                    fileAnswers.pop_front();
                }
                break;
            case platform::ModalRequest::Dialog:
                if (driver) driver(*r.dialog);
                a.result = platform::IdCancel;
                break;
            case platform::ModalRequest::ChooseColor:
                break;
        }
        return a;
    }
};
