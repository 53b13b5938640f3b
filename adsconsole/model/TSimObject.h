#pragma once

#include <QList>
#include <QString>

#include <functional>

class QDataStream;

namespace adsconsole {

/** A property as the stream filter sees it: its name and the descriptor that encloses it. */
struct TPropertyDescriptor
{
    QString Name;
    const TPropertyDescriptor *Enclosing = nullptr;
};

/**
 * The streamable base of every directory object: an identity made once at
 * construction and a name.
 */
class TSimObject
{
public:
    TSimObject();
    virtual ~TSimObject() = default;
    TSimObject(const TSimObject &) = delete;
    TSimObject &operator=(const TSimObject &) = delete;

    /** Braced upper-case GUID text, 38 characters; never changes. */
    const QString Id;
    /** Read as a field; written only through SetName, so whatever finds objects by name can follow a rename. */
    const QString &Name = m_name;

    virtual void SetName(const QString &name);
    /** Copies Name only; a null source changes nothing. */
    virtual void Assign(const TSimObject *source);
    /** The first item whose Name equals name ignoring case, or nullptr. */
    virtual TSimObject *FindByName(const QString &name, const QList<TSimObject *> &list) const;
    virtual void ReadName(QDataStream &reader);
    virtual void WriteName(QDataStream &writer) const;
    /**
     * For the property "Name" (any case) passes "<dotted descriptor path>@<Name>@@"
     * to the sink, outermost descriptor first, and reports it handled.
     */
    virtual bool FilterProperty(const TPropertyDescriptor &property, const std::function<void(const QString &)> &sink) const;

    /** A fresh identity in the form Id holds. */
    static QString NewId();

private:
    QString m_name;
};

} // namespace adsconsole
