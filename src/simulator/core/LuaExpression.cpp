#include "LuaExpression.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <lua.hpp>

namespace pneumora {

namespace {

void stopRunaway(lua_State* state, lua_Debug*) {
    luaL_error(state, "expression stopped after %d instructions", LuaExpression::kInstructionLimit);
}

} // namespace

void LuaExpression::Close::operator()(lua_State* state) const {
    lua_close(state);
}

void* LuaExpression::allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& used = static_cast<LuaExpression*>(self)->used_;
    // Without a block, oldSize names the kind of object, not a size.
    const std::size_t held = block != nullptr ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        used -= held;
        return nullptr;
    }
    if (newSize > held && used - held + newSize > kMemoryLimit) {
        return nullptr; // Lua raises a memory error, which the protected call catches
    }
    void* resized = std::realloc(block, newSize);
    if (resized != nullptr) {
        used = used - held + newSize;
    }
    return resized;
}

LuaExpression::LuaExpression()
    : state_(lua_newstate(&LuaExpression::allocate, this)) {
    luaL_requiref(state_.get(), "math", luaopen_math, 1);
    lua_pop(state_.get(), 1);
}

LuaExpression::~LuaExpression() = default;

LuaExpression::Result LuaExpression::evaluate(std::string_view chunk) {
    lua_State* state = state_.get();
    const int base = lua_gettop(state);
    Result result;
    // "t": text only; a binary chunk could break the interpreter's memory safety.
    int status = luaL_loadbufferx(state, chunk.data(), chunk.size(), "=definition", "t");
    if (status == LUA_OK) {
        lua_sethook(state, &stopRunaway, LUA_MASKCOUNT, kInstructionLimit);
        status = lua_pcall(state, 0, 1, 0);
        lua_sethook(state, nullptr, 0, 0);
    }
    if (status != LUA_OK) {
        const char* message = lua_tostring(state, -1);
        result.error = message != nullptr ? message : "unknown error";
    } else {
        int isNumber = 0;
        const lua_Number number = lua_tonumberx(state, -1, &isNumber);
        result.value = isNumber != 0 ? static_cast<float>(number) : 0.0F;
        // NaN or an infinity (1/0, a float overflow) is no setting value: the caller must not run on it.
        result.ok = std::isfinite(result.value);
        if (!result.ok) {
            result.error = "the expression gives " + luaNumber(result.value) + ", not a finite number";
            result.value = 0.0F;
        }
    }
    lua_settop(state, base);
    return result;
}

std::string luaNumber(float value) {
    if (!std::isfinite(value)) {
        return value != value ? "(0/0)" : (value > 0 ? "math.huge" : "(-math.huge)");
    }
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end};
}

} // namespace pneumora
