#pragma once
// The custom level dialog: rows 3..10 and columns 3..8 with live tile sizes, the name of a
// preset size, and on OK the level index that the size amounts to.
#include "platform/DialogBase.h"

class SetCustomLevel : public platform::DialogBase {
public:
    explicit SetCustomLevel(QWidget* parent = nullptr);

    // Level index set by OK: 0..3 for the preset sizes, 4 for any other; -1 until then.
    int m_level = -1;
    // Given by the caller before the run, read back after OK.
    int m_rows = 4;
    int m_columns = 3;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnEditChanged(int id) override;

private:
    void OnSizeChanged();
    void UpdateWidthLabels();
    void UpdateLevelName();

    bool m_ready = false;          // edit changes are ignored while the dialog sets itself up
    bool m_inSizeChanged = false;  // a warning box must not start a second pass
};
