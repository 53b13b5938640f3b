#pragma once

#include <QByteArray>
#include <QStringList>

namespace adsconsole {

/**
 * Appends values to bytes in the saved lab's binary form (little-endian):
 * a number as 4 bytes, bytes and texts (UTF-16) after their length, a
 * flag as one byte, a list of texts after their count. ByteReader reads
 * them back.
 */
class ByteWriter
{
public:
    /** Makes room for that many bytes at once, so a large result is not moved as it grows. */
    void reserve(qsizetype size) { m_bytes.reserve(size); }
    void number(quint32 value);
    void bytes(const QByteArray &value);
    void text(const QString &value);
    void flag(bool value);
    void texts(const QStringList &values);

    const QByteArray &result() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace adsconsole
