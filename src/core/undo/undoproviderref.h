#pragma once

#include <memory>

class UndoProvider;

// A reference to an undo provider that cannot dangle. Controls are owned by
// their windows, not by the actions that name them, so an action may outlive
// its sender (a drag in progress, a history kept past a removed control).
// Once the provider is destroyed the reference reads as none, and it never
// matches a newer provider that happens to reuse the address.
class UndoProviderRef
{
public:
    UndoProviderRef() = default;
    UndoProviderRef(UndoProvider *provider);

    UndoProvider *get() const;
    bool isNull() const { return get() == nullptr; }

    // Identity of the provider the reference was taken from, alive or not.
    friend bool operator==(const UndoProviderRef &a, const UndoProviderRef &b);

private:
    std::weak_ptr<UndoProvider *> m_anchor;
};
