#pragma once
// The About box: the product line, the application icon and how many times the game has
// been run.
#include <QLabel>

#include "platform/DialogBase.h"
#include "res/DialogTemplates.h"

class AboutDialog : public platform::DialogBase {
public:
    explicit AboutDialog(int runCount, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_runCount;
    QLabel* const m_runCountLabel = label(res::IDC_RUN_COUNT);
};
