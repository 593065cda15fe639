#pragma once

namespace pneumora {

// One instance of T for the whole process, made with T's parameterless constructor on first use; the
// language makes that creation thread-safe. It is never reset or replaced.
template <typename T> class mdlLazySingleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

} // namespace pneumora
