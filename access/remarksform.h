#pragma once

#include "access/imagefolder.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// Remarks (remarksForm): sets the company name that captions the login window and the main window
// from the next start. The box starts empty each time; the close box writes nothing.
class RemarksForm : public QDialog {
    Q_OBJECT
public:
    explicit RemarksForm(const ImageFolder &folder, QWidget *parent = nullptr);

    QLineEdit *nameBox() const { return m_name; }
    QPushButton *sureButton() const { return m_sure; }

private:
    void store();

    ImageFolder m_folder;
    QLineEdit *m_name;
    QPushButton *m_sure;
};
