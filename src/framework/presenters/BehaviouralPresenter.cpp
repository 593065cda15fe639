/*
 * Stores the shared context, which each lifecycle step dereferences, so it must not be null.
 */
#include "BehaviouralPresenter.h"

#include <cassert>
#include <utility>

namespace pneumora {

BehaviouralPresenter::BehaviouralPresenter(std::shared_ptr<BehaviouralContext> context)
    : _context(std::move(context)) {
    assert(_context != nullptr);
}

} // namespace pneumora
