#include "model/ObjectPath.h"

#include "model/TBaseADSObject.h"

#include <QVarLengthArray>

#include <algorithm>
#include <utility>

namespace adsconsole {

TBaseADSObject *ObjectAtPath(const TBaseADSObject *top, QStringView path)
{
    if (!top)
        return nullptr;
    // The first name ends at one of the path's "/" or at its end: each child so named, in list order.
    // Where no child's name holds a "/", only the first can name one.
    const bool slashedNames = top->AnyChildNameHasSlash();
    QVarLengthArray<std::pair<TBaseADSObject *, qsizetype>, 4> candidates;
    for (qsizetype end = path.indexOf(u'/');; end = path.indexOf(u'/', end + 1)) {
        const qsizetype length = end < 0 ? path.size() : end;
        for (TBaseADSObject *child : top->ChildrenNamed(path.left(length)))
            candidates.append({child, length});
        if (end < 0 || !slashedNames)
            break;
    }
    if (candidates.size() > 1) {
        std::stable_sort(candidates.begin(), candidates.end(), [top](const auto &a, const auto &b) {
            return top->Children.indexOf(a.first) < top->Children.indexOf(b.first);
        });
    }
    for (const auto &[child, length] : std::as_const(candidates)) {
        if (length == path.size())
            return child;
        if (TBaseADSObject *found = ObjectAtPath(child, path.mid(length + 1)))
            return found;
    }
    return nullptr;
}

} // namespace adsconsole
