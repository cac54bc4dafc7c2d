#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The read and write confirmations (Form3, Form4): a question, a progress bar for the transfer,
// "Sure" and "Cancel". The transfer itself is the link's business; the dialog reports "Sure".
class TransferDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Read, Write };

    explicit TransferDialog(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QProgressBar *progressBar() const { return m_progress; }
    QPushButton *sureButton() const { return m_sure; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    void sureClicked();

private:
    Kind m_kind;
    QLabel *m_question;
    QProgressBar *m_progress;
    QPushButton *m_sure;
    QPushButton *m_cancel;
};
