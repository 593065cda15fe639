#pragma once

#include "ButtonsActionRegister.h"
#include "EnumNames.h"
#include "TabSelectorPresenter.h"
#include "TabSelectorViewBase.h"

#include <QDebug>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace pneumora {

// A tab strip over the tab enumeration T (which has a name table): each frame while enabled it shows the
// content of the tab at the presenter's index and hides the others; a tab button click goes to the
// presenter with the tab's index. A concrete strip is a small Q_OBJECT class deriving from this one.
template <typename T> class TabSelectorView : public TabSelectorViewBase, public ITabSelectorView<T> {
public:
    using Presenter = TabSelectorPresenter<T>;

    explicit TabSelectorView(QObject* parent = nullptr)
        : TabSelectorViewBase(parent) {}

    QString ResolveID() const override { return resolveId(); }
    void SetPresenter(std::shared_ptr<Presenter> presenter) override { _presenter = std::move(presenter); }
    const std::shared_ptr<Presenter>& presenter() const { return _presenter; }

    void ShowTab(T tab) override {
        ApplyActionTo(tab, [](TabItem& item) { item.setShown(true); });
    }
    void HideTab(T tab) override {
        ApplyActionTo(tab, [](TabItem& item) { item.setShown(false); });
    }

    // Re-applies every tab's visibility, changed or not; an index outside the list hides them all.
    void Render(int selectedIndex) override {
        for (int index = 0; index < tabItems().size(); ++index) {
            tabItems()[index]->setShown(index == selectedIndex);
        }
    }

    void ApplyActionTo(T tab, const std::function<void(TabItem&)>& action) {
        const auto found = _tabItemsMap.find(tab);
        if (found == _tabItemsMap.end() || found->second == nullptr) {
            qCritical().noquote() << QStringLiteral("Tab <b>%1</b> not registered.").arg(nameOf(tab));
            return;
        }
        action(*found->second);
    }

protected:
    // A later item with the same tab value replaces an earlier one.
    void onCreated() override {
        for (TabItem* item : tabItems()) {
            if (const auto tab = enumFromName<T>(item->tabType().toStdString())) {
                _tabItemsMap[*tab] = item;
            } else {
                qCritical().noquote()
                    << QStringLiteral("Unknown tab %1 on %2").arg(item->tabType(), objectName());
            }
        }
    }

    // Each enable gives every tab button exactly one fresh callback; disabling removes that one.
    void onEnabled() override {
        for (int index = 0; index < tabItems().size(); ++index) {
            if (QObject* button = tabItems()[index]->tabButton()) {
                _buttonsActionRegister.AddActionFor(button, [this, index] {
                    if (_presenter) {
                        _presenter->TabButtonPressed(index);
                    }
                });
            }
        }
    }

    void onDisabled() override {
        for (TabItem* item : tabItems()) {
            if (QObject* button = item->tabButton()) {
                _buttonsActionRegister.RemoveActionFor(button);
            }
        }
    }

    // A strip that no composition gave a presenter renders nothing.
    void onUpdate(double) override {
        if (_presenter) {
            _presenter->Update();
        }
    }

    void onDestroyed() override {
        if (_presenter) {
            _presenter->CleanUp();
            if (_presenter->View() == this) {
                _presenter->SetView(nullptr); // the presenter may outlive the scene
            }
        }
    }

private:
    static QString nameOf(T tab) {
        const std::string_view name = enumName(tab);
        return name.empty() ? QString::number(static_cast<long long>(tab))
                            : QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }

    std::map<T, QPointer<TabItem>> _tabItemsMap;
    ButtonsActionRegister _buttonsActionRegister;
    std::shared_ptr<Presenter> _presenter;
};

} // namespace pneumora
