#pragma once

#include <QLineEdit>

// A text box for a frequency in MHz. Typed keys pass the frequency key filter: with nine
// characters only Backspace, otherwise only digits, the point and Backspace. Pasted text is held
// to the same characters. Editing keys (arrows, Delete, Ctrl+A, Ctrl+C...) work as usual.
class FrequencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FrequencyEdit(QWidget *parent = nullptr);

    // The offset box also refuses "0" and "." as the first character: an offset never starts so.
    void setRefuseLeadingZero(bool refuse) { m_refuseLeadingZero = refuse; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_refuseLeadingZero = false;
};
