#include "editor/dtmfgrouppage.h"

#include "editor/documentstore.h"
#include "editor/dtmfgroupdialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DtmfGroupPage::DtmfGroupPage(DocumentStore *store, QWidget *parent) : QWidget(parent), m_store(store)
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("dualAudioGroupPanel"));
    auto *grid = new QGridLayout(frame);
    // Room for the longest code, so an empty group still shows as a field and a full one fits.
    const int codeWidth = fontMetrics().horizontalAdvance(QStringLiteral("#######")) * 2;
    for (int n = 1; n <= kDtmfGroupCount; ++n) {
        // groupCodeN: "group code N"; the codes are edited only in the dialog, but can be copied here.
        auto *code = new QLabel(frame);
        code->setObjectName(QStringLiteral("groupCode%1").arg(n));
        code->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        code->setMinimumWidth(codeWidth);
        code->setMargin(3);
        code->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(new QLabel(dtmfGroupCaption(n), frame), n - 1, 0);
        grid->addWidget(code, n - 1, 1);
        m_codes[static_cast<size_t>(n - 1)] = code;
    }
    auto *button = new QPushButton(tr("Dual audio group"), frame);
    button->setObjectName(QStringLiteral("editGroupsButton"));
    grid->setRowMinimumHeight(kDtmfGroupCount, fontMetrics().height()); // air above the button
    grid->addWidget(button, kDtmfGroupCount + 1, 0, 1, 2, Qt::AlignRight);
    connect(button, &QPushButton::clicked, this, &DtmfGroupPage::openDialog);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame, 0, Qt::AlignLeft);
    layout->addStretch();

    connect(store, &DocumentStore::dtmfGroupsChanged, this, &DtmfGroupPage::showStore);
    showStore();
}

DtmfGroupDialog *DtmfGroupPage::openDialog()
{
    auto *dialog = new DtmfGroupDialog(m_store, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void DtmfGroupPage::showStore()
{
    const DtmfGroups &groups = m_store->document().dtmfGroups;
    for (size_t i = 0; i < groups.size(); ++i)
        m_codes[i]->setText(groups[i]);
}
