/*
 * Shows one message in a modal dialog with a single default button that accepts it. The text stays
 * in the label, so text() returns exactly what is shown. portInUseText is the default message when
 * no text is given.
 */
#include "editor/promptdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString PromptDialog::portInUseText()
{
    return tr("The port is already in use, please select again!");
}

PromptDialog::PromptDialog(const QString &text, QWidget *parent)
    : QDialog(parent), m_label(new QLabel(text, this))
{
    setObjectName(QStringLiteral("promptDialog"));
    setWindowTitle(tr("Prompt"));
    m_label->setObjectName(QStringLiteral("messageLabel"));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    // Word wrap breaks long messages into lines, and the minimum width stops short ones from
    // giving a very narrow box.
    m_label->setMinimumWidth(280);
    auto *sure = new QPushButton(tr("Sure"), this);
    sure->setObjectName(QStringLiteral("sureButton"));
    // As the default button, it is pressed by Enter, so Enter closes the dialog as accepted.
    sure->setDefault(true);
    connect(sure, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(sure, 0, Qt::AlignCenter);
}

QString PromptDialog::text() const
{
    return m_label->text();
}
