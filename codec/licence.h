#pragma once

#include <QDate>
#include <QList>
#include <QString>

// What a customer's licence lets the radios transmit on: frequencies (10 Hz counts, as the
// document's texts give them), each range with an optional bandwidth and power limit.
struct LicenceRange {
    quint32 from = 0;
    quint32 to = 0;    // the same as from for one frequency
    QString bandwidth; // the widest allowed, "Narrow" or "Wide"; "" sets no limit
    QString power;     // the most allowed, "Low" or "High"; "" sets no limit

    bool contains(quint32 count) const { return count >= from && count <= to; }
    bool operator==(const LicenceRange &) const = default;
};

struct LicenceProfile {
    QString customer;
    QString number;
    QDate expires; // null: no end date
    QString note;
    QList<LicenceRange> transmit;
    // The channel spacing the licence grants, in hertz (12500 for 12.5 kHz); 0 when it says none.
    int spacingHz = 0;

    bool isEmpty() const { return *this == LicenceProfile{}; }
    bool operator==(const LicenceProfile &) const = default;
};
