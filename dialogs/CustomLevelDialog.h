#pragma once
// The custom level dialog: rows 3..10 and columns 3..8 with live tile sizes, the name of a
// preset size, and on OK the level that the size amounts to.
#include <QLabel>

#include "platform/DialogBase.h"
#include "res/DialogTemplates.h"

class CustomLevelDialog : public platform::DialogBase {
public:
    explicit CustomLevelDialog(QWidget* parent = nullptr);

    // The size the dialog starts at; read back after OK.
    void setGridSize(int rows, int columns);
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    // Set by OK: 0..3 for the preset sizes, 4 for any other; -1 until then.
    int level() const { return m_level; }

protected:
    void onInitDialog() override;
    void onOk() override;
    void onEditChanged(int id) override;

private:
    // Reads the rows edit, then the columns edit, into the members; false after the warning
    // about the first that cannot be taken (the second is then not read).
    bool readSize();
    bool readCount(int editId, int& count, int minCount, int maxCount);
    void onSizeChanged();
    void updateWidthLabels();
    void updateLevelName();

    QLabel* const m_rowHeightLabel = label(res::IDC_ROW_HEIGHT);
    QLabel* const m_columnWidthLabel = label(res::IDC_COLUMN_WIDTH);
    QLabel* const m_levelNameLabel = label(res::IDC_LEVEL_NAME);
    int m_level = -1;
    int m_rows = 4;
    int m_columns = 3;
    bool m_ready = false;          // edit changes are ignored while the dialog sets itself up
    bool m_inSizeChanged = false;  // a warning box must not start a second pass
};
