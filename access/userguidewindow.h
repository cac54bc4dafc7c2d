#pragma once

#include <QDialog>

class QTextBrowser;

// Help > User guide: the guide built into the program, in the language the program is in.
class UserGuideWindow : public QDialog {
    Q_OBJECT
public:
    explicit UserGuideWindow(QWidget *parent = nullptr);
    QTextBrowser *browser() const { return m_browser; }

    // The guide's page in the resources for a language code ("en", "zh_CN").
    static QString pageFor(const QString &language);

private:
    QTextBrowser *m_browser;
};
