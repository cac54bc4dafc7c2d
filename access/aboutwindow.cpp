/*
 * Builds the About dialog as a centred column: the application title in bold at 1.3 times its font
 * size, then the version line and the release-year line. versionText and yearText are static, so
 * their strings can be built without opening a dialog.
 */
#include "access/aboutwindow.h"

#include "access/imagefolder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Moves with each release, like the version number.
constexpr int kReleaseYear = 2026;

} // namespace

QString AboutWindow::versionText()
{
    // RADIOPROG_VERSION must expand to a string literal, or QStringLiteral will not compile.
    return tr("版本:") + QStringLiteral(RADIOPROG_VERSION);
}

QString AboutWindow::yearText()
{
    return tr("时间:%1年").arg(kReleaseYear);
}

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(tr("关于"));
    auto *title = new QLabel(applicationTitle(), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // A 10-point font becomes 13 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(10);
    layout->addWidget(title, 0, Qt::AlignCenter);
    layout->addWidget(new QLabel(versionText(), this), 0, Qt::AlignCenter);
    layout->addWidget(new QLabel(yearText(), this), 0, Qt::AlignCenter);
    setMinimumWidth(240);
}
