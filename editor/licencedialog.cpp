/*
 * Edits a licence profile in a dialog: line edits hold the single values, and a table holds one
 * row per transmit range, with two text cells and two limit combo boxes in each row. The
 * constructor fills the widgets from the given profile. On OK, accept turns the form into JSON
 * with formAsJson and passes it to LicenceFile::fromJson, so the form is checked just as a profile
 * file would be. Only a successful read replaces m_licence and closes the dialog; otherwise the
 * error is shown and the dialog stays open.
 */
#include "editor/licencedialog.h"

#include "codec/frequencytext.h"
#include "editor/commandaction.h"
#include "editor/usermessage.h"
#include "files/licencefile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A limit's entries as the profile file spells them; the first, "", sets no limit.
QComboBox *limitBox(const QStringList &limits, const QString &current, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    // The empty data of this first entry is what formAsJson takes as "no limit" and leaves out of
    // the range.
    box->addItem(LicenceDialog::tr("(any)"), QString());
    for (const QString &limit : limits)
        box->addItem(LicenceDialog::tr(limit.toLatin1().constData()), limit);
    // findData gives -1 for a word not in the list, and std::max turns that into index 0, "(any)".
    box->setCurrentIndex(std::max(0, box->findData(current)));
    return box;
}

// The entries' names in the user's language, for lupdate.
[[maybe_unused]] constexpr const char *kLimitNames[] = {
    QT_TRANSLATE_NOOP("LicenceDialog", "Narrow"), QT_TRANSLATE_NOOP("LicenceDialog", "Wide"),
    QT_TRANSLATE_NOOP("LicenceDialog", "Low"), QT_TRANSLATE_NOOP("LicenceDialog", "High")};

} // namespace

LicenceDialog::LicenceDialog(const LicenceProfile &licence, QWidget *parent)
    : QDialog(parent), m_customer(new QLineEdit(licence.customer, this)),
      m_number(new QLineEdit(licence.number, this)),
      m_expires(
          new QLineEdit(licence.expires.isValid() ? licence.expires.toString(Qt::ISODate) : QString(), this)),
      m_spacing(new QLineEdit(licence.spacingHz > 0 ? QString::number(licence.spacingHz / 1000.0) : QString(),
                              this)),
      m_note(new QLineEdit(licence.note, this)), m_ranges(new QTableWidget(0, RangeColumnCount, this)),
      m_licence(licence)
{
    setObjectName(QStringLiteral("licenceDialog"));
    setWindowTitle(tr("Licence profile"));
    m_customer->setObjectName(QStringLiteral("customerEdit"));
    m_number->setObjectName(QStringLiteral("licenceNumberEdit"));
    m_expires->setObjectName(QStringLiteral("expiresEdit"));
    m_expires->setPlaceholderText(tr("2027-06-30, or empty for none"));
    m_spacing->setObjectName(QStringLiteral("spacingEdit"));
    m_spacing->setPlaceholderText(tr("12.5, or empty for none"));
    m_note->setObjectName(QStringLiteral("noteEdit"));
    m_ranges->setObjectName(QStringLiteral("rangeTable"));
    m_ranges->setHorizontalHeaderLabels({tr("From (MHz)"), tr("To (MHz)"), tr("Bandwidth"), tr("Power")});
    m_ranges->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_ranges->verticalHeader()->setVisible(false);

    auto *form = new QFormLayout;
    form->addRow(tr("&Customer:"), m_customer);
    form->addRow(tr("Licence &number:"), m_number);
    form->addRow(tr("&End date:"), m_expires);
    form->addRow(tr("Channel &spacing (kHz):"), m_spacing);
    form->addRow(tr("N&ote:"), m_note);

    auto *rangesLabel = new QLabel(
        tr("&Transmitting allowed on (leave \"To\" empty for one frequency; a limit set to \"(any)\" "
           "sets none):"),
        this);
    rangesLabel->setWordWrap(true);
    rangesLabel->setBuddy(m_ranges);
    // The table takes the label's text, without its mnemonic, as its accessible name.
    m_ranges->setAccessibleName(withoutMnemonic(rangesLabel->text()));
    auto *add = new QPushButton(tr("&Add range"), this);
    add->setObjectName(QStringLiteral("addRangeButton"));
    auto *remove = new QPushButton(tr("&Remove range"), this);
    remove->setObjectName(QStringLiteral("removeRangeButton"));
    // A new row goes at the end, and its From cell is opened for editing so that typing goes
    // straight into it.
    connect(add, &QPushButton::clicked, this, [this] {
        const int row = addRange();
        m_ranges->setCurrentCell(row, FromColumn);
        m_ranges->setFocus();
        m_ranges->editItem(m_ranges->item(row, FromColumn));
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // currentRow is -1 when no row is current, and then nothing is removed.
        if (m_ranges->currentRow() >= 0)
            m_ranges->removeRow(m_ranges->currentRow());
    });
    auto *rangeButtons = new QHBoxLayout;
    rangeButtons->addWidget(add);
    rangeButtons->addWidget(remove);
    rangeButtons->addStretch();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("licenceButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &LicenceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(rangesLabel);
    layout->addWidget(m_ranges);
    layout->addLayout(rangeButtons);
    layout->addWidget(buttons);
    // The given profile's ranges fill the table in their stored order, one row each.
    for (const LicenceRange &r : licence.transmit)
        addRange(r);
    // The dialog is at least 80 average characters wide, and as tall as its layout asks.
    resize(std::max(sizeHint().width(), fontMetrics().averageCharWidth() * 80), sizeHint().height());
}

int LicenceDialog::addRange(const LicenceRange &range)
{
    const int row = m_ranges->rowCount();
    m_ranges->insertRow(row);
    // A range with both ends at zero, such as the default {}, counts as unset and gets empty
    // cells.
    const bool set = range.from > 0 || range.to > 0;
    m_ranges->setItem(row, FromColumn, new QTableWidgetItem(set ? Frequency::textOf(range.from) : QString()));
    // To stays empty when it equals From, so a range from 146.5 to 146.5 shows as the single
    // frequency 146.5.
    m_ranges->setItem(
        row, ToColumn,
        new QTableWidgetItem(set && range.to != range.from ? Frequency::textOf(range.to) : QString()));
    // The combo boxes are cell widgets, not items, which is why formAsJson reads them through
    // cellWidget.
    m_ranges->setCellWidget(
        row, BandwidthColumn,
        limitBox({QStringLiteral("Narrow"), QStringLiteral("Wide")}, range.bandwidth, m_ranges));
    m_ranges->setCellWidget(row, PowerColumn,
                            limitBox({QStringLiteral("Low"), QStringLiteral("High")}, range.power, m_ranges));
    return row;
}

QJsonObject LicenceDialog::formAsJson() const
{
    QJsonObject object;
    // A box that is empty once trimmed is left out of the object, so fromJson sees the key as
    // absent rather than as an empty string.
    const auto text = [&object](const char *key, const QLineEdit *edit) {
        if (!edit->text().trimmed().isEmpty())
            object.insert(QLatin1String(key), edit->text().trimmed());
    };
    text("customer", m_customer);
    text("number", m_number);
    text("expires", m_expires);
    text("spacing", m_spacing);
    text("note", m_note);
    QJsonArray ranges;
    for (int row = 0; row < m_ranges->rowCount(); ++row) {
        const auto cellText = [this, row](int column) {
            const QTableWidgetItem *item = m_ranges->item(row, column);
            // A cell that has no item reads as empty, the same as an empty text.
            return item ? item->text().trimmed() : QString();
        };
        const auto limit = [this, row](int column) {
            const auto *box = qobject_cast<QComboBox *>(m_ranges->cellWidget(row, column));
            return box ? box->currentData().toString() : QString();
        };
        QJsonObject range;
        // An untouched row is no range; one with only a limit says that "from" is missing.
        if (cellText(FromColumn).isEmpty() && cellText(ToColumn).isEmpty() &&
            limit(BandwidthColumn).isEmpty() && limit(PowerColumn).isEmpty())
            continue;
        // A row that holds only a limit goes in without "from", so fromJson reports the missing
        // frequency.
        if (!cellText(FromColumn).isEmpty())
            range.insert(QStringLiteral("from"), cellText(FromColumn));
        if (!cellText(ToColumn).isEmpty())
            range.insert(QStringLiteral("to"), cellText(ToColumn));
        if (!limit(BandwidthColumn).isEmpty())
            range.insert(QStringLiteral("bandwidth"), limit(BandwidthColumn));
        if (!limit(PowerColumn).isEmpty())
            range.insert(QStringLiteral("power"), limit(PowerColumn));
        ranges << range;
    }
    // "transmit" is inserted even when no row counts as a range, and is then an empty array.
    object.insert(QStringLiteral("transmit"), ranges);
    return object;
}

void LicenceDialog::accept()
{
    // The values are checked here, not as they are typed, so any entry may be left half done until
    // OK.
    const Result<LicenceProfile> read = LicenceFile::fromJson(formAsJson());
    if (!read.ok()) {
        UserMessage::show(this, read.error); // the form stays as typed, to be put right
        return;
    }
    // m_licence changes only on a successful read; after Cancel, licence() still returns the
    // profile the dialog was given.
    m_licence = read.value;
    QDialog::accept();
}
