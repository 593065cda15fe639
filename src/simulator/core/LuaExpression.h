#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct lua_State;

namespace pneumora {

// One sandboxed Lua interpreter for the expressions of the definition data. The data comes as content, so
// a chunk may only be text (no precompiled code), sees only the `math` library, is stopped after a
// fixed number of instructions and may hold only a little memory (string doubling needs few instructions).
// Variables a chunk assigns stay for later chunks of the same interpreter.
class LuaExpression {
public:
    // Instructions after which a chunk is stopped as runaway.
    static constexpr int kInstructionLimit = 200000;
    // Bytes the interpreter may hold at once.
    static constexpr std::size_t kMemoryLimit = 4 * 1024 * 1024;

    LuaExpression();
    ~LuaExpression();
    LuaExpression(const LuaExpression&) = delete;
    LuaExpression& operator=(const LuaExpression&) = delete;

    // A chunk that fails to compile or run, or whose number is not finite as a float, is not ok.
    struct Result {
        bool ok = false;
        float value = 0.0F; // 0 when the chunk returns nothing or no number, and when it is not ok
        std::string error;
    };
    Result evaluate(std::string_view chunk);

private:
    struct Close {
        void operator()(lua_State* state) const;
    };
    static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);

    std::size_t used_ = 0;
    std::unique_ptr<lua_State, Close> state_;
};

// A float as Lua source text: the shortest text that reads back as the same float, with "." always.
std::string luaNumber(float value);

} // namespace pneumora
