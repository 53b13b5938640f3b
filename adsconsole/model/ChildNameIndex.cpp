#include "model/ChildNameIndex.h"

#include "model/TBaseADSObject.h"

namespace adsconsole {

ChildNameIndex::ChildNameIndex(const QList<TBaseADSObject *> &children)
{
    m_children.reserve(children.size());
    for (TBaseADSObject *child : children)
        add(child);
}

void ChildNameIndex::add(TBaseADSObject *child)
{
    m_children.insert(key(child->Name), child);
    m_namesWithSlash += child->Name.contains(u'/');
}

bool ChildNameIndex::remove(TBaseADSObject *child, const QString &name)
{
    if (m_children.remove(key(name), child) == 0)
        return false;
    m_namesWithSlash -= name.contains(u'/');
    return true;
}

QList<TBaseADSObject *> ChildNameIndex::named(QStringView name) const
{
    return m_children.values(key(name));
}

QString ChildNameIndex::key(QStringView name)
{
    // Names are nearly always plain ASCII, which folds to lower case; lookups make a key for every try of a path.
    QString folded(name.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80)
            return foldedKey(name);
        out[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
    }
    return folded;
}

QString ChildNameIndex::foldedKey(QStringView name)
{
    QString folded;
    folded.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // A character outside the first plane folds as a whole, as the compare folds it.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            const char32_t wide = QChar::toCaseFolded(QChar::surrogateToUcs4(c, name[i + 1]));
            if (QChar::requiresSurrogates(wide)) {
                folded.append(QChar(QChar::highSurrogate(wide)));
                folded.append(QChar(QChar::lowSurrogate(wide)));
            } else {
                folded.append(QChar(wide));
            }
            ++i;
        } else {
            folded.append(c.toCaseFolded());
        }
    }
    return folded;
}

} // namespace adsconsole
