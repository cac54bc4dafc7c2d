#pragma once

#include <QLineEdit>

// A text box for a frequency in MHz. Typed keys pass the frequency key filter: only digits, the
// point and Backspace, and no key that would make the text longer than nine characters (a key
// typed over a selection replaces it, so the selection does not count). Pasted text is held to
// the same characters. Editing keys (arrows, Delete, Ctrl+A, Ctrl+C...) work as usual.
class FrequencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FrequencyEdit(QWidget *parent = nullptr);

    // The offset box: a point typed at the start of the text becomes "0.", so that ".65" cannot
    // be misread as 65 MHz once the point scrolls out of sight.
    void setZeroBeforeLeadingPoint(bool on) { m_zeroBeforeLeadingPoint = on; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_zeroBeforeLeadingPoint = false;
};
