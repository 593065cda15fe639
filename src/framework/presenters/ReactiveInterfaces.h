#pragma once

#include <QString>
#include <memory>

namespace pneumora {

class DIResolver;

// A view that a resolver filled from a scene root registers, under its concrete class and this id.
class IReactiveView {
public:
    virtual ~IReactiveView() = default;
    virtual QString ResolveID() const = 0;
};

// A view driven by a presenter of class TPresenter; the resolver hands it the presenter.
template <typename TPresenter> class IReactiveViewOf : public IReactiveView {
public:
    virtual void SetPresenter(std::shared_ptr<TPresenter> presenter) = 0;
};

// A presenter of class TPresenter driving a view through the interface TView. The view outlives the
// presenter's use of it: both go with the scene that the composition root builds.
template <typename TPresenter, typename TView> class IReactivePresenter {
public:
    virtual ~IReactivePresenter() = default;
    virtual void SetView(TView* view) = 0;
    // Adds the presenter's own children to the same resolver.
    virtual void Compose(DIResolver& resolver, const QString& id) = 0;
};

// A child view of a compound control that takes its own presenter out of a resolver built for its
// hierarchy.
class IHasOwnDIScope {
public:
    virtual ~IHasOwnDIScope() = default;
    virtual void Resolve(DIResolver& resolver) = 0;
};

// A view that answers its presenter itself.
template <typename TPresenter> class IHasParentalDIScope {
public:
    virtual ~IHasParentalDIScope() = default;
    virtual std::shared_ptr<TPresenter> ResolvePresenter() const = 0;
};

} // namespace pneumora
