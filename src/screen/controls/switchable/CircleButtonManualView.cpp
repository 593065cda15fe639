/*
 * Binds itself as the view of the manual presenter found under `resolveId`, and from then on
 * switches its content item on and off at that presenter's request.
 */
#include "CircleButtonManualView.h"

#include "DIResolver.h"
#include "SceneObject.h"

namespace pneumora {

void CircleButtonManualView::Resolve(DIResolver& resolver) {
    if (auto* presenter = resolver.Resolve<CircleButtonManualPresenter>(resolveId)) {
        presenter->View = this;
    }
}

void CircleButtonManualView::Show() {
    platform::SceneObject::setActive(content, true);
}

void CircleButtonManualView::Hide() {
    platform::SceneObject::setActive(content, false);
}

} // namespace pneumora
