#pragma once

#include <QLineEdit>

// A text box for a frequency in MHz. Typed keys pass the frequency key filter: only digits, the
// point and Backspace, and no key that would make the text longer than nine characters (a key
// typed over a selection replaces it, so the selection does not count). A comma is the decimal
// point where the user writes it so, as long as the text has no point yet; a second point or comma
// is refused. A pasted or dropped text is held to the same rules as a whole (blanks around it do
// not count). A refused key or paste leaves the text as it was and says why in the status bar.
// Editing keys (arrows, Delete, Ctrl+A, Ctrl+C...) work as usual.
class FrequencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FrequencyEdit(QWidget *parent = nullptr);

    // The offset box: a point typed at the start of the text becomes "0.", so that ".65" cannot
    // be misread as 65 MHz once the point scrolls out of sight.
    void setZeroBeforeLeadingPoint(bool on) { m_zeroBeforeLeadingPoint = on; }

    // Puts text in at the cursor (over the selection) as a paste does, or refuses it with the reason
    // shown. True when it went in.
    bool pasteText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void refuse(const QString &why);

    bool m_zeroBeforeLeadingPoint = false;
};
