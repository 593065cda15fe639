/*
 * Finds or builds instances along a chain of injectors linked by parent. A lookup starts in the
 * asking injector and climbs, and the first instance or binding met settles the answer. An
 * instance is recorded twice: by address in a map for lookups, and in a list in order of arrival
 * that clear empties from its end. The types under construction are kept on a stack, which catches
 * a type that needs itself.
 */
#include "Injector.h"

#include <algorithm>

namespace platform {

namespace {

// Removes the building mark even when a constructor throws.
class BuildingMark {
public:
    BuildingMark(std::vector<std::type_index>& building, std::type_index type)
        : building_(building) {
        building_.push_back(type);
    }
    ~BuildingMark() { building_.pop_back(); }
    BuildingMark(const BuildingMark&) = delete;
    BuildingMark& operator=(const BuildingMark&) = delete;

private:
    std::vector<std::type_index>& building_;
};

} // namespace

Injector::Injector(Injector* parent)
    : parent_(parent) {}

Injector::~Injector() {
    clear();
}

void Injector::clear() {
    // Popping one at a time lets a destructor still find the instances built before it.
    while (!ownedInOrder_.empty()) {
        std::shared_ptr<void> newest = std::move(ownedInOrder_.back());
        ownedInOrder_.pop_back();
        // The map entry goes before the object does, so a destructor that looks up its own type
        // doesn't get the half-destroyed instance.
        for (auto it = instances_.begin(); it != instances_.end(); ++it) {
            if (it->second == newest.get()) {
                instances_.erase(it);
                break;
            }
        }
        newest.reset();
    }
    instances_.clear();
}

void Injector::addBinding(std::type_index type, Binding binding) {
    // A second binding of a type replaces the first, but an instance already held here is still
    // the one returned.
    bindings_[type] = std::move(binding);
}

void Injector::addBuilt(std::type_index type, std::shared_ptr<void> instance) {
    instances_[type] = instance.get();
    // Instances owned elsewhere are listed too, through a pointer that deletes nothing when it is
    // reset.
    ownedInOrder_.push_back(std::move(instance));
}

void* Injector::existing(std::type_index type) const {
    for (const Injector* scope = this; scope != nullptr; scope = scope->parent_) {
        if (auto found = scope->instances_.find(type); found != scope->instances_.end()) {
            return found->second;
        }
    }
    return nullptr;
}

bool Injector::provides(std::type_index type) const {
    for (const Injector* scope = this; scope != nullptr; scope = scope->parent_) {
        if (scope->instances_.contains(type) || scope->bindings_.contains(type)) {
            return true;
        }
    }
    return false;
}

void* Injector::resolve(std::type_index type) {
    if (auto local = instances_.find(type); local != instances_.end()) {
        return local->second;
    }
    // The nearest binding decides where the instance lives: a scene binding in the asking scope, a run
    // binding in the scope that declared it.
    for (Injector* scope = this; scope != nullptr; scope = scope->parent_) {
        if (auto found = scope->instances_.find(type); found != scope->instances_.end()) {
            return found->second;
        }
        if (auto binding = scope->bindings_.find(type); binding != scope->bindings_.end()) {
            // When a scene injector asks for a type bound in its parent, a Scene binding is built
            // and kept in the scene injector. A Run binding is built in the parent and takes its
            // dependencies from there, so it can't pick up instances of one scene.
            Injector& holder = binding->second.lifetime == Lifetime::Scene ? *this : *scope;
            if (auto held = holder.instances_.find(type); held != holder.instances_.end()) {
                return held->second;
            }
            return holder.build(type, binding->second);
        }
    }
    throw InjectionError(("Nothing provides " + nameOf(type)).toStdString());
}

void* Injector::build(std::type_index type, const Binding& binding) {
    // An instance is recorded only after its factory returns, so a type that asks for itself
    // midway would otherwise recurse without end.
    if (std::find(building_.begin(), building_.end(), type) != building_.end()) {
        throw InjectionError(("Building " + nameOf(type) + " needs itself").toStdString());
    }
    std::shared_ptr<void> instance;
    {
        BuildingMark mark(building_, type);
        instance = binding.build(*this);
    }
    if (!instance) {
        throw InjectionError(("The factory of " + nameOf(type) + " made nothing").toStdString());
    }
    void* address = instance.get();
    // Dependencies built by the factory are already in the list, so this instance comes after them
    // and is destroyed before them.
    addBuilt(type, std::move(instance));
    return address;
}

QString Injector::nameOf(std::type_index type) {
    return QString::fromLatin1(type.name());
}

} // namespace platform
