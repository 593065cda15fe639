/*
 * Checks an injector that builds bound types on first request, shares each instance within its
 * scope and destroys them newest first. The small types below pull their dependencies from the
 * injector in their constructors, which makes the build order follow the dependencies. Counters
 * and a list of destroyed names record what happened, and child injectors stand in for scenes that
 * borrow from a longer-lived parent.
 */
#include "Injector.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using platform::InjectionError;
using platform::Injector;

namespace {

std::vector<std::string> destroyed;
// Counts Bus and Root constructions only; the other types leave it alone.
int built = 0;

struct Bus {
    Bus() { ++built; }
    ~Bus() { destroyed.push_back("Bus"); }
};

// Takes its dependency from the injector that builds it.
struct Root {
    explicit Root(Injector& injector)
        : bus(injector.get<Bus>()) {
        ++built;
    }
    ~Root() { destroyed.push_back("Root"); }
    Bus& bus;
};

struct PerScene {
    explicit PerScene(Injector& injector)
        : root(injector.get<Root>()) {}
    ~PerScene() { destroyed.push_back("PerScene"); }
    // Belongs to the parent scope in the tests, so the parent injector must outlive the child that
    // holds this object.
    Root& root;
};

struct Service {
    virtual ~Service() = default;
    virtual std::string name() const = 0;
};
struct RealService : Service {
    std::string name() const override { return "real"; }
};

// Asks for itself while it is being built, the shortest possible dependency cycle.
struct Loop {
    explicit Loop(Injector& injector) { injector.get<Loop>(); }
};

class InjectorTest : public testing::Test {
protected:
    void SetUp() override {
        destroyed.clear();
        built = 0;
    }
};

TEST_F(InjectorTest, BuildsLazilyOnceAndDestroysNewestFirst) {
    {
        Injector run;
        run.bind<Bus>();
        run.bind<Root>();
        EXPECT_EQ(built, 0);
        // find() looks without building, so a bound type that nobody has requested yet gives null.
        EXPECT_EQ(run.find<Root>(), nullptr);
        Root& root = run.get<Root>();
        EXPECT_EQ(&run.get<Root>(), &root);
        EXPECT_EQ(&root.bus, &run.get<Bus>());
        // One get<Root>() built both Root and its Bus. The repeated requests added nothing.
        EXPECT_EQ(built, 2);
    }
    // Root was built after its Bus, so it goes first and can still use it.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Root", "Bus"}));
}

TEST_F(InjectorTest, SceneScopesShareRunInstancesAndKeepTheirOwn) {
    Injector run;
    run.bind<Bus>();
    run.bind<Root>();
    run.bind<PerScene>(Injector::Lifetime::Scene);
    // Held by pointer so that this scope can end while the second scope and the parent live on.
    auto first = std::make_unique<Injector>(&run);
    Injector second(&run);

    PerScene& inFirst = first->get<PerScene>();
    PerScene& inSecond = second.get<PerScene>();
    EXPECT_NE(&inFirst, &inSecond);
    // The scene objects differ but share one Root, since Root has the default lifetime and is kept
    // by the parent.
    EXPECT_EQ(&inFirst.root, &inSecond.root);
    EXPECT_EQ(run.find<PerScene>(), nullptr);
    EXPECT_EQ(&first->get<PerScene>(), &inFirst);

    first.reset();
    // Ending the first scope destroys its own PerScene and nothing that it borrowed from the
    // parent.
    EXPECT_EQ(destroyed, std::vector<std::string>{"PerScene"});
    EXPECT_NE(run.find<Root>(), nullptr);
}

TEST_F(InjectorTest, InterfacesFactoriesAndRunTimeInstances) {
    Injector run;
    run.bind<Service, RealService>();
    EXPECT_EQ(run.get<Service>().name(), "real");

    int made = 0;
    run.bindFactory<Bus>([&made](Injector&) {
        ++made;
        return std::make_shared<Bus>();
    });
    run.get<Bus>();
    run.get<Bus>();
    EXPECT_EQ(made, 1);

    std::string external = "outside";
    Injector scene(&run);
    scene.addInstance<std::string>(external);
    // The injector hands out the very object it was given, not a copy. The child sees the parent's
    // bindings, but the parent does not see what was added to the child.
    EXPECT_EQ(&scene.get<std::string>(), &external);
    EXPECT_TRUE(scene.canProvide<Service>());
    EXPECT_FALSE(run.canProvide<std::string>());
}

TEST_F(InjectorTest, ReportsMissingBindingsAndCycles) {
    Injector run;
    EXPECT_THROW(run.get<Bus>(), InjectionError);
    run.bind<Loop>();
    // The cycle must be detected and reported, as plain recursion would exhaust the stack.
    EXPECT_THROW(run.get<Loop>(), InjectionError);
    // A failed build leaves nothing half made behind.
    EXPECT_EQ(run.find<Loop>(), nullptr);
    run.bind<Bus>();
    EXPECT_NO_THROW(run.get<Bus>());
}

TEST_F(InjectorTest, TearsDownAndBuildsAgain) {
    Injector run;
    run.bind<Bus>();
    run.bind<Root>();
    run.get<Root>();
    // Clearing destroys the instances but keeps the bindings, so the next request builds a new
    // Root and Bus and the count goes from 2 to 4. References taken before this point no longer
    // refer to live objects.
    run.clear();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Root", "Bus"}));
    EXPECT_EQ(run.find<Root>(), nullptr);
    Root& again = run.get<Root>();
    EXPECT_EQ(built, 4);
    EXPECT_EQ(&again.bus, &run.get<Bus>());
}

} // namespace
