#pragma once

#include "codec/listentries.h"

#include <QComboBox>

class QAction;

// A list cell's editor: a drop-down list whose line shows what the user types. The list shows the
// entries in the program's language and hands out the entries themselves. Typing opens the
// list on the entry the typed text names (none while it names none); Enter or a click chooses. An
// entry is chosen only so: never by typing, by the wheel, or by leaving the cell. A typed text that
// names no entry shows in red and the status bar says why; it never traps the keys: Enter, the
// arrow keys and Tab leave the cell as it was, and say so.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(const QStringList &entries, QWidget *parent = nullptr);

    // Shows a stored text: its entry in the line, all of it selected so that typing replaces it.
    void showEntry(const QString &text);
    // The list's name in the notes ("CT/DCS Decode").
    void setCaption(const QString &caption) { m_caption = caption; }
    // The entry the user chose, -1 before a choice.
    int chosenEntry() const { return m_chosen; }
    // The text to store for it, as the list was given it (not as shown); "" before a choice.
    QString chosenText() const { return m_chosen >= 0 ? m_entries.at(m_chosen) : QString(); }
    // Whether the line holds something typed since the list was last shown a stored text or moved.
    bool isTyping() const { return m_typing; }
    // What Enter does while the line holds typed text: chooses the entry it names; when it names
    // none, the list closes and abandoned() asks for the cell to be left as it was.
    void chooseTypedEntry();
    // Says in the status bar that what is typed was not taken and what the cell keeps; nothing when
    // nothing is typed. For a cell left without a choice.
    void noteTypedTextLeft();
    // The width of the widest entry when the caller knows it already; the box is sized for that
    // text instead of measuring all its entries.
    void setTextWidth(int width);
    QSize sizeHint() const override;

signals:
    void chosen(int index);
    // Enter on a typed text that names no entry.
    void abandoned();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(int index);
    void typed(const QString &text);
    void showTypedMatch();
    bool forwardToLine(QKeyEvent *event) const;
    bool namesNothing() const;
    // The list's entries in short, and the entry the typed text was most likely meant to be.
    QString listHint(const QString &typed) const;
    QString listRange() const;

    QStringList m_entries;
    QString m_stored; // the cell's text, which stays when nothing is chosen
    QString m_caption;
    QString m_note;         // the note shown about the red text, taken back once it names an entry
    QAction *m_refusedMark; // beside the red text: a mark that is no colour, for every palette
    int m_textWidth = -1;   // -1: measured from the entries
    int m_chosen = -1;
    bool m_typing = false;
    bool m_passing = false; // a key handed back to the open list by eventFilter itself
};
