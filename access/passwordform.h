#pragma once

#include "access/imagefolder.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The password change (passwordForm): the old password, the new one, "Sure" and "Cancel". Made
// for one opening; "Cancel" and the close box write nothing.
class PasswordForm : public QDialog {
    Q_OBJECT
public:
    explicit PasswordForm(const ImageFolder &folder, QWidget *parent = nullptr);

    QLineEdit *oldPasswordBox() const { return m_old; }
    QLineEdit *newPasswordBox() const { return m_new; }
    QPushButton *sureButton() const { return m_sure; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void change();

    ImageFolder m_folder;
    QLineEdit *m_old;
    QLineEdit *m_new;
    QPushButton *m_sure;
    QPushButton *m_cancel;
};
