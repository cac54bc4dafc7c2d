#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The read and write confirmations (readDialog, writeDialog): a question, the options of the transfer, a
// progress bar, "Sure" and "Cancel". While a transfer runs, "Cancel" and the close box ask it to
// stop at the next block; the dialog closes when the transfer has ended.
class TransferDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Read, Write };

    explicit TransferDialog(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QProgressBar *progressBar() const { return m_progress; }
    QPushButton *sureButton() const { return m_sure; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Replaces the question for a read done for another purpose.
    void setQuestion(const QString &question);
    // Names the port the transfer will use.
    void setPort(const QString &label);
    QString portText() const;

    bool verifyAfterWriting() const; // writeDialog only; ticked at every opening
    bool compatibleTiming() const;   // the fixed 70 ms rhythm of the radio's original software
    bool changedOnly() const;        // writeDialog only: read first, write only the blocks that differ
    bool backupRead() const;         // writeDialog only: read first and keep what the radio held

    // The write options' boxes, for every dialog that writes.
    static QCheckBox *verifyBox(QWidget *parent);
    static QCheckBox *compatibleTimingBox(QWidget *parent); // as last chosen
    static void rememberCompatibleTiming(const QCheckBox *box);
    static QCheckBox *changedOnlyBox(QWidget *parent);
    static QCheckBox *backupReadBox(QWidget *parent); // ticked at every opening

    // While busy, "Sure" and the options are disabled and closing means cancelling.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    void setProgress(int done, int total);
    // A bar that counts blocks says so, in its text and to a screen reader: "block 40 of 135".
    static void showBlocks(QProgressBar *bar, int done, int total);

    // While busy, asks the transfer to stop instead of closing.
    void reject() override;

signals:
    void sureClicked();
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Kind m_kind;
    bool m_busy = false;
    QLabel *m_question;
    QLabel *m_port;
    QProgressBar *m_progress;
    QCheckBox *m_verify = nullptr;
    QCheckBox *m_changedOnly = nullptr;
    QCheckBox *m_backupRead = nullptr;
    QCheckBox *m_compatible;
    QPushButton *m_sure;
    QPushButton *m_cancel;
};
