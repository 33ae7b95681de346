/*
 * Resolves provider references through the provider's anchor, which expires with the provider.
 */
#include "core/undo/undoproviderref.h"

#include "core/undo/undoprovider.h"

UndoProviderRef::UndoProviderRef(UndoProvider *provider)
{
    if (provider)
        m_anchor = provider->m_anchor;
}

UndoProvider *UndoProviderRef::get() const
{
    const std::shared_ptr<UndoProvider *> anchor = m_anchor.lock();
    return anchor ? *anchor : nullptr;
}

bool operator==(const UndoProviderRef &a, const UndoProviderRef &b)
{
    // Owner order compares control blocks, so expired references still equal others taken from the
    // same provider.
    return !a.m_anchor.owner_before(b.m_anchor) && !b.m_anchor.owner_before(a.m_anchor);
}
