#pragma once

#include "model/TPermission.h"

#include <QString>

#include <memory>
#include <vector>

namespace adsconsole {

/** One principal on an object's security page, with its own copy of the permission lines. */
class TAClObject
{
public:
    explicit TAClObject(QString principalId) : PrincipalId(std::move(principalId)) {}

    /** An entry of the same principal with lines of its own, for a page that edits before it writes. */
    std::unique_ptr<TAClObject> Copy() const
    {
        auto copy = std::make_unique<TAClObject>(PrincipalId);
        copy->Permissions.reserve(Permissions.size());
        for (const auto &line : Permissions)
            copy->Permissions.push_back(std::make_unique<TPermission>(*line));
        return copy;
    }

    QString PrincipalId;
    std::vector<std::unique_ptr<TPermission>> Permissions;
};

} // namespace adsconsole
