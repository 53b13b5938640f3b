#include "model/ObjectPath.h"

#include "model/TBaseADSObject.h"

namespace adsconsole {

TBaseADSObject *ObjectAtPath(const TBaseADSObject *top, QStringView path)
{
    if (!top)
        return nullptr;
    for (TBaseADSObject *child : top->Children) {
        const qsizetype length = child->Name.size();
        // The name must end where the path or one of its names ends: most children are ruled out unread.
        if (path.size() < length || (path.size() > length && path.at(length) != u'/')
            || QStringView(child->Name).compare(path.left(length), Qt::CaseInsensitive) != 0)
            continue;
        if (path.size() == length)
            return child;
        if (path.at(length) == u'/') {
            if (TBaseADSObject *found = ObjectAtPath(child, path.mid(length + 1)))
                return found;
        }
    }
    return nullptr;
}

} // namespace adsconsole
