#include "editor/dtmfgroupdialog.h"

#include "codec/documentrules.h"
#include "editor/documentstore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// A DTMF code as typed: with seven characters only Backspace works (even over a selection, as it
// always has); otherwise only 0-9, A-D, "*" and "#". Lower case is refused, not converted.
class DtmfCodeEdit : public QLineEdit {
public:
    explicit DtmfCodeEdit(QWidget *parent) : QLineEdit(parent) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString typed = event->text();
        const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool character = typed.size() == 1 && typed[0].isPrint() && !shortcut;
        const bool full = text().size() >= DocumentRules::kDtmfMaxLength;
        // Enter is refused like any other control character, so it does not press "Sure" either: the
        // codes are stored only when "Sure" itself is pressed.
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter || (character && (full || DocumentRules::dtmfDigitCode(typed[0]) < 0))) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event); // Backspace, Delete, arrows, Home/End, Ctrl+A/C/V...
    }
};

// Pastes and drops bypass keyPressEvent; they are taken only when the result is still a DTMF code.
class DtmfCodeValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return DocumentRules::isDtmfCode(input) ? Acceptable : Invalid;
    }
};

} // namespace

QString dtmfGroupCaption(int group)
{
    return DtmfGroupDialog::tr("group%1:").arg(group);
}

QString DtmfGroupDialog::toolTipText()
{
    return tr("please input 0~9 ,A,B,C,D,*,#");
}

DtmfGroupDialog::DtmfGroupDialog(DocumentStore *store, QWidget *parent) : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("dualAudioGroupDialog"));
    setWindowTitle(tr("Dual audio group"));

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    auto *validator = new DtmfCodeValidator(this);
    const DtmfGroups &groups = store->document().dtmfGroups;
    for (int n = 1; n <= kDtmfGroupCount; ++n) {
        auto *edit = new DtmfCodeEdit(frame);
        edit->setObjectName(QStringLiteral("groupEdit%1").arg(n));
        edit->setToolTip(toolTipText());
        edit->setValidator(validator);
        edit->setText(groups[static_cast<size_t>(n - 1)]);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("#######")) * 2);
        auto *label = new QLabel(dtmfGroupCaption(n), frame);
        label->setBuddy(edit);
        grid->addWidget(label, n - 1, 0);
        grid->addWidget(edit, n - 1, 1);
        m_edits[static_cast<size_t>(n - 1)] = edit;
    }

    auto *sure = new QPushButton(tr("Sure"), this);
    sure->setObjectName(QStringLiteral("sureButton"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(sure, &QPushButton::clicked, this, [this] {
        storeCodes();
        accept();
    });
    // The close box and Escape reject too: nothing is stored.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sure);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (int n = 1; n < kDtmfGroupCount; ++n)
        setTabOrder(codeEdit(n), codeEdit(n + 1));
    setTabOrder(codeEdit(kDtmfGroupCount), sure);
    setTabOrder(sure, cancel);
    codeEdit(1)->setFocus();
}

void DtmfGroupDialog::storeCodes()
{
    // The texts go in as they are; the key filter and the validator have kept them to DTMF codes.
    DtmfGroups groups;
    for (size_t i = 0; i < groups.size(); ++i)
        groups[i] = m_edits[i]->text();
    m_store->setDtmfGroups(groups);
}
