#include "access/passwordform.h"

#include "access/accesswidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PasswordForm::PasswordForm(const ImageFolder &folder, QWidget *parent)
    : QDialog(parent), m_folder(folder), m_old(new QLineEdit(this)), m_new(new QLineEdit(this)),
      m_sure(new QPushButton(tr("Sure"), this)), m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("passwordForm"));
    // The radio software put two line breaks after this caption; a title bar cannot show them.
    setWindowTitle(tr("Modify password"));

    m_old->setObjectName(QStringLiteral("oldPasswordEdit")); // the old password
    m_new->setObjectName(QStringLiteral("newPasswordEdit")); // the new password
    makePasswordBox(m_old);
    makePasswordBox(m_new);
    m_sure->setObjectName(QStringLiteral("sureButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton")); // "Cancel"
    m_sure->setDefault(true);
    m_cancel->setAutoDefault(false);
    connect(m_sure, &QPushButton::clicked, this, &PasswordForm::change);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *oldLabel = new QLabel(tr("Old password::"), this);
    oldLabel->setBuddy(m_old);
    auto *newLabel = new QLabel(tr("New password\n\n:"), this);
    newLabel->setBuddy(m_new);
    // The new password's caption runs over three lines; its box stands beside the first.
    auto *grid = new QGridLayout;
    grid->addWidget(oldLabel, 0, 0);
    grid->addWidget(m_old, 0, 1);
    grid->addWidget(newLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(m_new, 1, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_sure);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(340);
    m_old->setFocus();
}

void PasswordForm::change()
{
    const Result<QString> stored = m_folder.readPassword();
    if (!stored.ok()) {
        showAccessMessage(this, stored.error); // the old password cannot be checked, so nothing changes
        return;
    }
    if (m_old->text() != stored.value) {
        m_old->clear();
        m_new->clear();
        m_old->setFocus();
        // This one box has always carried the program's title instead of "提示".
        showAccessMessage(this, tr("密码错误!"), applicationTitle());
        return;
    }
    // An empty password file could never be matched at the next login.
    if (m_new->text().isEmpty()) {
        m_new->setFocus();
        showAccessMessage(this, tr("不能为空"));
        return;
    }
    if (const Status written = m_folder.setPassword(m_new->text()); !written.ok()) {
        showAccessMessage(this, written.error);
        return;
    }
    accept();
}
