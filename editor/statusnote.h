#pragma once

class QString;
class QWidget;

// Says in one line why a key, a paste or a typed value was not taken, in the status bar of the
// window that holds `from`, for a while. A refusal the user never sees reads as a lost key; a box
// of its own for every refused key would be worse. Without a main window above it, nothing shows.
void showStatusNote(QWidget *from, const QString &text);
// Takes back a note that no longer holds (the text was mended), if it is still the one shown.
void clearStatusNote(QWidget *from, const QString &text);
