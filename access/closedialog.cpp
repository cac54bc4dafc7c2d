/*
 * Builds the Exit confirmation: a question above a right-aligned row of Sure and Cancel buttons.
 * Sure is wired to accept and Cancel to reject, so exec() returns Accepted only for Sure, and
 * Enter presses Sure as the default button.
 */
#include "access/closedialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Both buttons are made in the initializer list with the dialog as parent, so the getters return
// them as soon as the dialog exists.
CloseDialog::CloseDialog(QWidget *parent)
    : QDialog(parent), m_sure(new QPushButton(tr("Sure"), this)),
      m_cancel(new QPushButton(tr("Cancel"), this))
{
    // These names let the dialog and its buttons be found with findChild.
    setObjectName(QStringLiteral("closeDialog"));
    setWindowTitle(tr("Message"));
    m_sure->setObjectName(QStringLiteral("sureButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_sure->setDefault(true);
    connect(m_sure, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *question = new QLabel(tr("Do you want to close ?"), this);
    question->setObjectName(QStringLiteral("questionLabel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_sure);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(buttons);
    setMinimumWidth(280);
}
