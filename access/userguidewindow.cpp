/*
 * Shows the guide built into the resources in a text browser, choosing the page for the program's
 * current language. A language that has no page of its own falls back to the English page.
 */
#include "access/userguidewindow.h"

#include "translations/language.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString UserGuideWindow::pageFor(const QString &language)
{
    // For example, "zh_CN" gives ":/guide/userguide_zh_CN.html", while a language with no such
    // page, such as "de", gets ":/guide/userguide_en.html".
    const QString page = QStringLiteral(":/guide/userguide_%1.html").arg(language);
    return QFile::exists(page) ? page : QStringLiteral(":/guide/userguide_en.html");
}

UserGuideWindow::UserGuideWindow(QWidget *parent) : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("userGuideWindow"));
    setWindowTitle(tr("radioprog user guide"));
    m_browser->setObjectName(QStringLiteral("guideBrowser"));
    m_browser->setOpenExternalLinks(false);
    // The "qrc" prefix turns the ":/guide/..." resource path into a "qrc:/guide/..." URL that the
    // browser can load.
    m_browser->setSource(QUrl(QStringLiteral("qrc") + pageFor(Language::current())));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    resize(820, 640);
}
