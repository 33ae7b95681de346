/*
 * Creates the anchor, pointing at this provider, that references watch.
 */
#include "core/undo/undoprovider.h"

UndoProvider::UndoProvider()
    : m_anchor(std::make_shared<UndoProvider *>(this))
{
}

UndoProvider::~UndoProvider() = default;
