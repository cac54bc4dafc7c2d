#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The radio's memory image as one value: its records in block order (record i is block i of the
// block map, 8-digit head + 32 data digits). A new image is erased: every block holds only "F".
// Records stay hex text, so that a foreign file's record of odd length or with stray characters
// reaches the decoders as it stood, and they decide what it means.
// This is the only writer of the .dat form.
class RadioImage {
public:
    RadioImage(); // 135 erased records

    // The records as given, however many and whatever they hold.
    static RadioImage fromRecords(const QStringList &records);
    // The records of a text that joins them by ",".
    static RadioImage fromText(const QString &text);
    // The pieces between "," of a .dat file's bytes, one character per byte; the line end closes
    // the file (an editor may have added blank lines) and is not part of the last record.
    static RadioImage fromDatBytes(const QByteArray &bytes);

    // The .dat form: the records joined by "," and CR LF, plain ASCII.
    QByteArray toDatBytes() const;
    QString text() const; // the records joined by ","

    const QStringList &records() const { return m_records; }
    int size() const { return static_cast<int>(m_records.size()); }
    QString record(int index) const { return m_records.value(index); }
    void setRecord(int index, const QString &record) { m_records[index] = record; }
    // Record index to write in place.
    QString &recordAt(int index) { return m_records[index]; }

    // Block index's 16 data bytes as its record, under the block's own head.
    void setData(int index, const QByteArray &data);
    // The wire frame that writes block index: "W", address, 0x10 and the 16 data bytes. The record
    // must be whole upper-case hex.
    QByteArray writeFrame(int index) const;
    // A write frame (or a read answer, which has the same shape) as block index's record.
    void setFromFrame(int index, QByteArrayView frame);

    bool operator==(const RadioImage &other) const = default;

private:
    explicit RadioImage(const QStringList &records);

    QStringList m_records;
};
