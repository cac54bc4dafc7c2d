#pragma once

#include <QDialog>

class QLabel;

// The prompt window (promptDialog): one message about the link and a "Sure" button.
class PromptDialog : public QDialog {
    Q_OBJECT
public:
    static QString portInUseText(); // "The port is already in use, please select again!"

    explicit PromptDialog(const QString &text = portInUseText(), QWidget *parent = nullptr);

    QString text() const;

private:
    QLabel *m_label;
};
