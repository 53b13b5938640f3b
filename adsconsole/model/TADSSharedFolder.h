#pragma once

#include "TBaseADSObject.h"

class TADSSharedFolder : public TBaseADSObject
{
public:
    TADSSharedFolder();
    void BuildDefaultSecurity() override;

    /** The network path of the share. */
    QString UncPath;
    QStringList Keywords;
};
