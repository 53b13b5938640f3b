#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace adsconsole {

/**
 * Reads what ByteWriter wrote, never past the end: a read that would goes
 * wrong once, returns empty values from then on, and ok() tells.
 */
class ByteReader
{
public:
    explicit ByteReader(const QByteArray &bytes) : m_bytes(bytes) {}

    quint32 number();
    /**
     * A count of items that each take at least leastBytesEach of what is
     * left: a count the bytes cannot hold is damage (not ok, and 0).
     */
    quint32 count(qsizetype leastBytesEach);
    QByteArray bytes();
    /** As bytes(), without a copy: a view into the bytes being read, valid as long as they are. */
    QByteArrayView bytesInPlace();
    QString text();
    bool flag();
    QStringList texts();

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    /** The next size bytes, or nullptr (and not ok) when there are not that many. */
    const char *take(qsizetype size);

    const QByteArray &m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

} // namespace adsconsole
