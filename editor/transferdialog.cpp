#include "editor/transferdialog.h"

#include "codec/blockmap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TransferDialog::TransferDialog(Kind kind, QWidget *parent)
    : QDialog(parent), m_kind(kind), m_question(new QLabel(this)), m_progress(new QProgressBar(this)),
      m_sure(new QPushButton(QStringLiteral("Sure"), this)), m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    const bool read = kind == Kind::Read;
    setObjectName(read ? QStringLiteral("Form3") : QStringLiteral("Form4"));
    setWindowTitle(read ? QStringLiteral("Read") : QStringLiteral("Write"));
    m_question->setObjectName(QStringLiteral("Label1"));
    m_question->setText(read ? QStringLiteral("Do you want to Read?") : QStringLiteral("Do you want to Write?"));
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, BlockMap::kBlockCount);
    m_progress->setValue(0);
    m_sure->setObjectName(QStringLiteral("Command1"));
    m_cancel->setObjectName(QStringLiteral("Command2"));
    m_sure->setDefault(true);

    connect(m_sure, &QPushButton::clicked, this, &TransferDialog::sureClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_sure);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_question);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}
