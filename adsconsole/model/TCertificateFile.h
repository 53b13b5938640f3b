#pragma once

#include "model/TSimObject.h"

namespace adsconsole {

/** A published certificate of a user; Name is its friendly name. */
class TCertificateFile : public TSimObject
{
public:
    QString IssuedBy;
    QString IssuedTo;
    QString IntendedPurposes;
    QString Location;
    QString ExpirationDate;
};

} // namespace adsconsole
