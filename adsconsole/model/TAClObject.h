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

    QString PrincipalId;
    std::vector<std::unique_ptr<TPermission>> Permissions;
};

} // namespace adsconsole
