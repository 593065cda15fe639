#pragma once

// Lazy single instances by type. A run-wide injector holds what lives for the whole run; each loaded scene
// has a scene injector whose parent is the run-wide one. A binding says how to build a type and whether its
// instance is shared by the run or made afresh for every scene that asks. Instances are built on the first
// `get`, with their own dependencies taken from the same injector, and destroyed newest first when their
// injector is cleared or destroyed; nothing is static, so a test can build and tear down a whole run many
// times. Run-time instances (made elsewhere) can be added, owned or not.

#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform {

class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Injector {
public:
    enum class Lifetime {
        Run,   // one instance for the run, held by the injector that declared the binding
        Scene, // one instance per scene injector that asks for it
    };

    explicit Injector(Injector* parent = nullptr);
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    Injector* parent() const { return parent_; }

    // Binds T to Implementation, built by `Implementation(Injector&)` when it has that constructor,
    // else by `Implementation()`.
    template <typename T, typename Implementation = T> void bind(Lifetime lifetime = Lifetime::Run) {
        static_assert(std::is_base_of_v<T, Implementation>);
        bindFactory<T>(
            [](Injector& injector) -> std::shared_ptr<T> {
                if constexpr (std::is_constructible_v<Implementation, Injector&>) {
                    return std::make_shared<Implementation>(injector);
                } else {
                    return std::make_shared<Implementation>();
                }
            },
            lifetime);
    }

    // Binds T to a factory that builds it from the asking injector.
    template <typename T>
    void bindFactory(std::function<std::shared_ptr<T>(Injector&)> factory,
                     Lifetime lifetime = Lifetime::Run) {
        Binding binding;
        binding.lifetime = lifetime;
        binding.build = [factory = std::move(factory)](Injector& injector) -> std::shared_ptr<void> {
            return std::static_pointer_cast<void>(factory(injector));
        };
        addBinding(typeid(T), std::move(binding));
    }

    // A run-time instance that someone else owns; it must outlive this injector's use of it.
    template <typename T> void addInstance(T& instance) {
        addBuilt(typeid(T), std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(&instance)));
    }
    // A run-time instance that this injector owns from now on.
    template <typename T> void addInstance(std::shared_ptr<T> instance) {
        addBuilt(typeid(T), std::static_pointer_cast<void>(std::move(instance)));
    }

    // The single instance of T, built when needed. Throws InjectionError when nothing provides T or when
    // building T needs T again.
    template <typename T> T& get() { return *static_cast<T*>(resolve(typeid(T))); }

    // The instance of T if one was built or added already, else nullptr; builds nothing.
    template <typename T> T* find() const { return static_cast<T*>(existing(typeid(T))); }

    template <typename T> bool canProvide() const { return provides(typeid(T)); }

    // Destroys the instances this injector holds, newest first; bindings stay.
    void clear();

private:
    struct Binding {
        Lifetime lifetime = Lifetime::Run;
        std::function<std::shared_ptr<void>(Injector&)> build;
    };

    void addBinding(std::type_index type, Binding binding);
    void addBuilt(std::type_index type, std::shared_ptr<void> instance);
    void* resolve(std::type_index type);
    void* existing(std::type_index type) const;
    bool provides(std::type_index type) const;
    void* build(std::type_index type, const Binding& binding);
    static QString nameOf(std::type_index type);

    Injector* parent_;
    std::unordered_map<std::type_index, Binding> bindings_;
    std::unordered_map<std::type_index, void*> instances_;
    std::vector<std::shared_ptr<void>> ownedInOrder_; // destroyed newest first
    std::vector<std::type_index> building_;
};

} // namespace platform
