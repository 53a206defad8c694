/*
 * Keeps one process-wide table of shaders by name, filled with the built-in ones on first use,
 * beside one property set that stands apart from it.
 */
#include "platform/render/shader.h"

#include <map>

#include "platform/render/backend/built_in_shaders.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {

namespace {

using ShadersByName = std::map<std::string, Shader, std::less<>>;

const Shader& Add(ShadersByName& shaders, Shader shader) {
    const std::string name = shader.name;
    return shaders.try_emplace(name, std::move(shader)).first->second;
}

ShadersByName& Registry() {
    // Filled through Add on a local map, because Register would call back into this function while
    // the static is still being initialised.
    static ShadersByName registry = [] {
        ShadersByName shaders;
        for (Shader& shader : BuiltInShaders()) {
            Add(shaders, std::move(shader));
        }
        return shaders;
    }();
    // Map nodes never move, so shaders handed out stay put as others are added.
    return registry;
}

const ResetStep kResetGlobals([] { Shader::Globals() = {}; });

}  // namespace

const Shader& Shader::Register(Shader shader) {
    return Add(Registry(), std::move(shader));
}

const Shader* Shader::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

PropertySet& Shader::Globals() {
    static PropertySet globals;
    return globals;
}

}  // namespace Brantel
