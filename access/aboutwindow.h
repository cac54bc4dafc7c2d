#pragma once

#include <QDialog>

class QLabel;

// About (aboutWindow): the application title, the version and the year of the release.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    static QString versionText(); // "版本:" and the version
    static QString yearText();    // "时间:" and the year of the release
};
