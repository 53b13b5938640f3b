#pragma once

#include "widgets/ImageComboBox.h"

#include <QList>

namespace adsconsole {

class TBaseADSObject;
class Directory;

/**
 * The pickers' "Look in" list: entry 0 "Entire Directory | 0" stands for the
 * directory root, then one entry "<domain name>| 1" per domain of the
 * directory in tree order, each carrying its domain.
 */
class ScopeComboBox : public ImageComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScopeComboBox)
public:
    explicit ScopeComboBox(QWidget *parent = nullptr);

    /** Refills the entries from the directory's domains; selects nothing. */
    void fill(const Directory &directory);
    /** The domains behind entries 1 and up, in entry order. */
    const QList<TBaseADSObject *> &domains() const { return m_domains; }
    /** The object the selected entry stands for: the root for entry 0, nullptr before fill. */
    TBaseADSObject *scopeObject() const;

private:
    QList<TBaseADSObject *> m_domains;
    TBaseADSObject *m_root = nullptr;
};

} // namespace adsconsole
