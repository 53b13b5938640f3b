#include "model/ByteWriter.h"

#include <QtEndian>

namespace adsconsole {

void ByteWriter::number(quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    m_bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void ByteWriter::bytes(const QByteArray &value)
{
    number(quint32(value.size()));
    m_bytes.append(value);
}

void ByteWriter::text(const QString &value)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "texts are written as the machine holds them");
    number(quint32(value.size()));
    m_bytes.append(reinterpret_cast<const char *>(value.utf16()), value.size() * qsizetype(sizeof(char16_t)));
}

void ByteWriter::flag(bool value)
{
    m_bytes.append(value ? '\1' : '\0');
}

void ByteWriter::texts(const QStringList &values)
{
    number(quint32(values.size()));
    for (const QString &value : values)
        text(value);
}

} // namespace adsconsole
