#pragma once

#include <QDialog>

// The help page (helpWindow): how to use the program and what to do when reading or writing fails, in
// fixed Chinese texts. No buttons; it closes with its close box or Escape.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);
};
