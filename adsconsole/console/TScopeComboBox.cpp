#include "TScopeComboBox.h"

#include "ClassFilter.h"
#include "TConsoleImages.h"
#include "TDirectory.h"

TScopeComboBox::TScopeComboBox(QWidget *parent)
    : TImageComboBox(parent)
{
    setImageSource([](int image) { return TConsoleImages::objectIcon(image); });
}

void TScopeComboBox::fill(const TDirectory &directory)
{
    const QSignalBlocker blocker(this);
    clear();
    m_domains.clear();
    m_root = directory.Root();
    CollectByClass(m_root, m_domains, ClassFilter::DomainsOnly);
    addItem(QStringLiteral("Entire Directory | 0"));
    for (const TBaseADSObject *domain : std::as_const(m_domains))
        addItem(domain->Name + QStringLiteral("| 1"));
    setCurrentIndex(-1);
}

TBaseADSObject *TScopeComboBox::scopeObject() const
{
    const int entry = currentIndex();
    if (entry <= 0)
        return entry == 0 ? m_root : nullptr;
    return m_domains.value(entry - 1);
}
