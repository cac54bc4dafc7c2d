/*
 * Lets the user type a company name and stores it through the ImageFolder copy the form was given.
 * An empty box is refused with a message and the dialog stays open, and so does a failed write,
 * whose reason is shown. Only a successful write accepts the dialog.
 */
#include "access/remarksform.h"

#include "access/accesswidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RemarksForm::RemarksForm(const ImageFolder &folder, QWidget *parent)
    : QDialog(parent), m_folder(folder), m_name(new QLineEdit(this)),
      m_sure(new QPushButton(tr("Sure"), this))
{
    setObjectName(QStringLiteral("remarksForm"));
    setWindowTitle(applicationTitle());
    m_name->setObjectName(QStringLiteral("companyNameEdit")); // the company name
    m_sure->setObjectName(QStringLiteral("sureButton"));
    m_sure->setDefault(true);
    connect(m_sure, &QPushButton::clicked, this, &RemarksForm::store);

    auto *label = new QLabel(tr("Company Name:"), this);
    label->setBuddy(m_name);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_name, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_sure, 0, Qt::AlignRight);
    setMinimumWidth(360);
}

void RemarksForm::store()
{
    // Anything but nothing is taken as typed, blanks included.
    const QString name = m_name->text();
    if (name.isEmpty()) {
        showAccessMessage(this, tr("不能为空"));
        return;
    }
    // A failed write shows the folder's reason and keeps the dialog open, so the typed name can be
    // tried again.
    if (const Status stored = m_folder.setCompanyName(name); !stored.ok()) {
        showAccessMessage(this, stored.error);
        return;
    }
    accept();
}
