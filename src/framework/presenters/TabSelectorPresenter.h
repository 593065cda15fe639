#pragma once

#include "DIResolver.h"
#include "Event.h"
#include "ReactiveInterfaces.h"

#include <QString>
#include <memory>
#include <utility>

namespace pneumora {

template <typename T> class TabSelectorPresenter;

// The model of a tab strip; it holds nothing, the presenter keeps the selection.
template <typename T> class TabSelectorModel {};

// The view side of a tab strip over the tab enumeration T.
template <typename T> class ITabSelectorView : public IReactiveViewOf<TabSelectorPresenter<T>> {
public:
    virtual void HideTab(T currentTab) = 0;
    virtual void ShowTab(T currentTab) = 0;
    // Shows the tab at that index of the configured list and hides every other one.
    virtual void Render(int modelCurrentTabIndex) = 0;
};

// Holds the selected index of a tab strip and reports clicks. The panel presenter that owns the strip
// listens to TabSelected and writes its own index back every frame, so a click it refuses does not stay.
template <typename T>
class TabSelectorPresenter : public IReactivePresenter<TabSelectorPresenter<T>, ITabSelectorView<T>> {
public:
    explicit TabSelectorPresenter(std::shared_ptr<TabSelectorModel<T>> model)
        : _model(std::move(model)) {}

    ITabSelectorView<T>* View() const { return _view; }
    void SetView(ITabSelectorView<T>* view) override { _view = view; }
    void Compose(DIResolver&, const QString&) override {}
    void CleanUp() {}

    // The pressed tab's index; listeners run in subscription order.
    platform::Event<int> TabSelected;

    // Writing raises nothing; the next frame's render shows the tab.
    int SelectedIndexProperty = 0;

    // Listeners of the click still see the previous index.
    void TabButtonPressed(int index) {
        TabSelected.raise(index);
        SelectedIndexProperty = index;
    }

    // Called by the view every frame.
    void Update() {
        if (_view != nullptr) {
            _view->Render(SelectedIndexProperty);
        }
    }

private:
    ITabSelectorView<T>* _view = nullptr;
    std::shared_ptr<TabSelectorModel<T>> _model;
};

} // namespace pneumora
