/*
 * Asks the user to confirm a radio Read or Write, shows the port and a block-by-block progress
 * bar, and offers the transfer options as check boxes. A read dialog has only the
 * compatible-timing box; a write dialog adds the verify, changed-only and backup-read boxes, and
 * the accessors give false for the boxes a dialog lacks. Sure stores the timing choice in the
 * settings and emits sureClicked. While setBusy(true) holds, Cancel, Escape and the close button
 * emit cancelRequested instead of closing the dialog.
 */
#include "editor/transferdialog.h"

#include "codec/blockmap.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {
// One key serves both the box's first state and rememberCompatibleTiming, so the choice made at
// the last Sure is where the next dialog of either kind starts.
const QString kCompatibleKey = QStringLiteral("link/compatibleTiming");
} // namespace

TransferDialog::TransferDialog(Kind kind, QWidget *parent)
    : QDialog(parent), m_kind(kind), m_question(new QLabel(this)), m_port(new QLabel(this)),
      m_progress(new QProgressBar(this)), m_compatible(compatibleTimingBox(this)),
      m_sure(new QPushButton(tr("Sure"), this)), m_cancel(new QPushButton(tr("Cancel"), this))
{
    const bool read = kind == Kind::Read;
    setObjectName(read ? QStringLiteral("readDialog") : QStringLiteral("writeDialog"));
    setWindowTitle(read ? tr("Read") : tr("Write"));
    m_question->setObjectName(QStringLiteral("questionLabel"));
    m_question->setText(read ? tr("Do you want to Read?") : tr("Do you want to Write?"));
    m_port->setObjectName(QStringLiteral("portLabel"));
    m_port->setWordWrap(true);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    // Starts at zero of BlockMap::kBlockCount, so the bar reads "block 0 of N" before anything
    // moves; setProgress later sets the real total.
    showBlocks(m_progress, 0, BlockMap::kBlockCount);
    m_sure->setObjectName(QStringLiteral("sureButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_sure->setDefault(true);

    // The write-only boxes stay null in a read dialog; every later use checks them first.
    if (!read) {
        m_verify = verifyBox(this);
        m_changedOnly = changedOnlyBox(this);
        m_backupRead = backupReadBox(this);
        // Tab goes along the options as they stand, then to the buttons.
        setTabOrder(m_verify, m_changedOnly);
        setTabOrder(m_changedOnly, m_backupRead);
        setTabOrder(m_backupRead, m_compatible);
        setTabOrder(m_compatible, m_sure);
        setTabOrder(m_sure, m_cancel);
        m_verify->setFocus(); // where the keys start: the first option, top left
    }

    // The timing choice is saved only on Sure, so ticking it and then cancelling leaves the stored
    // value as it was.
    connect(m_sure, &QPushButton::clicked, this, [this] {
        rememberCompatibleTiming(m_compatible);
        emit sureClicked();
    });
    // Goes through the overridden reject, so Cancel during a transfer asks it to stop instead of
    // closing.
    connect(m_cancel, &QPushButton::clicked, this, &TransferDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_sure);
    buttons->addWidget(m_cancel);
    auto *options = new QHBoxLayout;
    if (m_verify)
        options->addWidget(m_verify);
    if (m_changedOnly)
        options->addWidget(m_changedOnly);
    if (m_backupRead)
        options->addWidget(m_backupRead);
    options->addWidget(m_compatible);
    options->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_question);
    layout->addWidget(m_port);
    layout->addLayout(options);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    // Never narrower than its check boxes need, however small the screen: an explicit minimum
    // width on the dialog would let Qt squeeze their texts.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The bar's minimum width feeds into the layout's minimum size, which the dialog cannot be
    // shrunk below.
    m_progress->setMinimumWidth(360);
}

void TransferDialog::setPort(const QString &label)
{
    m_port->setText(tr("Port: %1").arg(label));
}

QString TransferDialog::portText() const
{
    return m_port->text();
}

bool TransferDialog::verifyAfterWriting() const
{
    // Null in a read dialog, so a read never reports verification.
    return m_verify && m_verify->isChecked();
}

bool TransferDialog::compatibleTiming() const
{
    return m_compatible->isChecked();
}

bool TransferDialog::changedOnly() const
{
    return m_changedOnly && m_changedOnly->isChecked();
}

bool TransferDialog::backupRead() const
{
    return m_backupRead && m_backupRead->isChecked();
}

QCheckBox *TransferDialog::verifyBox(QWidget *parent)
{
    auto *box = new QCheckBox(tr("Verify after writing"), parent);
    box->setObjectName(QStringLiteral("verifyAfterWriting"));
    box->setToolTip(tr("Reads the radio back after writing and compares every block."));
    // Ticked at every opening and never remembered: a check left off once must not quietly
    // skip the check of every radio written afterwards.
    box->setChecked(true);
    return box;
}

QCheckBox *TransferDialog::compatibleTimingBox(QWidget *parent)
{
    auto *box = new QCheckBox(tr("Compatible timing"), parent);
    box->setObjectName(QStringLiteral("compatibleTiming"));
    box->setToolTip(tr("Waits 70 ms after every frame, for a radio or cable that needs the "
                       "original rhythm. Slower."));
    // Unticked unless an earlier Sure stored true.
    box->setChecked(QSettings().value(kCompatibleKey, false).toBool());
    return box;
}

void TransferDialog::rememberCompatibleTiming(const QCheckBox *box)
{
    QSettings().setValue(kCompatibleKey, box->isChecked());
}

QCheckBox *TransferDialog::changedOnlyBox(QWidget *parent)
{
    auto *box = new QCheckBox(tr("Only changed blocks"), parent);
    box->setObjectName(QStringLiteral("changedOnly"));
    box->setToolTip(tr("Reads the radio first (kept as a backup), then writes and checks only the "
                       "blocks that differ from it."));
    // Left unticked and never remembered, so each write dialog starts unticked.
    return box;
}

QCheckBox *TransferDialog::backupReadBox(QWidget *parent)
{
    auto *box = new QCheckBox(tr("Keep what the radio held"), parent);
    box->setObjectName(QStringLiteral("backupRead"));
    box->setToolTip(tr("Reads the radio before writing and keeps what it held as a backup, so that a "
                       "wrong write can be undone. Untick it only where the time counts: the read takes "
                       "about half as long as a checked write. \"Only changed blocks\" reads the radio "
                       "anyway."));
    // Like the check: a way back left off for one fleet must not quietly stay off.
    box->setChecked(true);
    return box;
}

// Locks Sure and every option while a transfer runs, so nothing can be changed or started again
// partway through; Cancel stays enabled so the user can still stop it.
void TransferDialog::setBusy(bool busy)
{
    m_busy = busy;
    m_sure->setEnabled(!busy);
    m_compatible->setEnabled(!busy);
    if (m_verify)
        m_verify->setEnabled(!busy);
    if (m_changedOnly)
        m_changedOnly->setEnabled(!busy);
    if (m_backupRead)
        m_backupRead->setEnabled(!busy);
}

void TransferDialog::setProgress(int done, int total)
{
    showBlocks(m_progress, done, total);
}

void TransferDialog::showBlocks(QProgressBar *bar, int done, int total)
{
    // The range comes first because QProgressBar ignores a value outside its range, so setting
    // done before a larger total would drop it. With done 3 and total 10, the bar shows "block 3
    // of 10", which is also its accessible name.
    bar->setRange(0, total);
    bar->setValue(done);
    const QString text = tr("block %1 of %2").arg(done).arg(total);
    bar->setFormat(text);
    bar->setAccessibleName(text);
}

void TransferDialog::reject()
{
    // A running transfer is asked to stop; the dialog closes when it has.
    if (m_busy) {
        emit cancelRequested();
        return;
    }
    QDialog::reject();
}

void TransferDialog::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        // Ignoring the event keeps the window open; the dialog stays until setBusy(false) lets a
        // later close through.
        event->ignore();
        emit cancelRequested();
        return;
    }
    QDialog::closeEvent(event);
}

void TransferDialog::setQuestion(const QString &question)
{
    // Replaces the default Read or Write question set in the constructor.
    m_question->setText(question);
}
