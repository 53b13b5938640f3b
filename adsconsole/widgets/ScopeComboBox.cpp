#include "widgets/ScopeComboBox.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "widgets/ConsoleImages.h"

namespace adsconsole {

ScopeComboBox::ScopeComboBox(QWidget *parent)
    : ImageComboBox(parent)
{
    setImageSource([](int image) { return ConsoleImages::objectIcon(image); });
}

void ScopeComboBox::fill(const Directory &directory)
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

TBaseADSObject *ScopeComboBox::scopeObject() const
{
    const int entry = currentIndex();
    if (entry <= 0)
        return entry == 0 ? m_root : nullptr;
    return m_domains.value(entry - 1);
}

} // namespace adsconsole
