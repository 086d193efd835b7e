#include "app/GameQuestions.h"

#include "app/GameController.h"
#include "app/GameTexts.h"
#include "platform/ModalHost.h"

using namespace platform;

bool confirmEndingGame(QWidget* parent, const GameController& game, const QString& question) {
    return !game.session().running() ||
           messageBox(parent, question, texts::runningCaption(), kYesNo, QMessageBox::Warning,
                      QMessageBox::No) == QMessageBox::Yes;
}

bool askToDealAgain(QWidget* parent) {
    return messageBox(parent, texts::dealAgainQuestion(), texts::unsolvableCaption(), kYesNo,
                      QMessageBox::Question, QMessageBox::Yes) == QMessageBox::Yes;
}
