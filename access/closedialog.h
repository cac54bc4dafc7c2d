#pragma once

#include <QDialog>

class QPushButton;

// The close confirmation (Dialog) the Exit commands show: "Sure" accepts, "Cancel" and the close
// box reject.
class CloseDialog : public QDialog {
    Q_OBJECT
public:
    explicit CloseDialog(QWidget *parent = nullptr);

    QPushButton *sureButton() const { return m_sure; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QPushButton *m_sure;
    QPushButton *m_cancel;
};
