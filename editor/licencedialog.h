#pragma once

#include "codec/licence.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;

// A licence profile in a plain form (licenceDialog): the customer, the licence's number, end date,
// channel spacing and a note, and a table of the frequencies it allows to transmit on. OK takes the
// values only when the profile file would take them, and says otherwise what to put right.
class LicenceDialog : public QDialog {
    Q_OBJECT
public:
    explicit LicenceDialog(const LicenceProfile &licence, QWidget *parent = nullptr);

    // What the form holds, once accepted.
    LicenceProfile licence() const { return m_licence; }
    QTableWidget *rangeTable() const { return m_ranges; }
    // Adds a row for a range (all empty by default) and returns its row.
    int addRange(const LicenceRange &range = {});

    void accept() override;

    enum RangeColumn { FromColumn, ToColumn, BandwidthColumn, PowerColumn, RangeColumnCount };

private:
    // The form as the profile file would read it: the same checks and the same words.
    QJsonObject formAsJson() const;

    QLineEdit *m_customer;
    QLineEdit *m_number;
    QLineEdit *m_expires;
    QLineEdit *m_spacing;
    QLineEdit *m_note;
    QTableWidget *m_ranges;
    LicenceProfile m_licence;
};
