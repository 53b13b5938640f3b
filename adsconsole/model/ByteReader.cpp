#include "model/ByteReader.h"

#include <QtEndian>

namespace adsconsole {

const char *ByteReader::take(qsizetype size)
{
    if (!m_ok || size < 0 || size > m_bytes.size() - m_at) {
        m_ok = false;
        return nullptr;
    }
    const char *at = m_bytes.constData() + m_at;
    m_at += size;
    return at;
}

quint32 ByteReader::number()
{
    const char *at = take(sizeof(quint32));
    return at ? qFromLittleEndian<quint32>(at) : 0;
}

quint32 ByteReader::count(qsizetype leastBytesEach)
{
    const quint32 value = number();
    if (m_ok && leastBytesEach > 0 && qsizetype(value) > (m_bytes.size() - m_at) / leastBytesEach) {
        m_ok = false;
        return 0;
    }
    return value;
}

QByteArray ByteReader::bytes()
{
    return bytesInPlace().toByteArray();
}

QByteArrayView ByteReader::bytesInPlace()
{
    const quint32 size = number();
    const char *at = take(qsizetype(size));
    return at ? QByteArrayView(at, qsizetype(size)) : QByteArrayView();
}

QString ByteReader::text()
{
    const quint32 size = number();
    const char *at = take(qsizetype(size) * qsizetype(sizeof(char16_t)));
    return at ? QString(reinterpret_cast<const QChar *>(at), qsizetype(size)) : QString();
}

bool ByteReader::flag()
{
    const char *at = take(1);
    return at && *at;
}

QStringList ByteReader::texts()
{
    // Each text takes at least its length.
    const quint32 count = this->count(sizeof(quint32));
    QStringList values;
    values.reserve(qsizetype(count));
    for (quint32 i = 0; i < count && m_ok; ++i)
        values.append(text());
    return values;
}

} // namespace adsconsole
