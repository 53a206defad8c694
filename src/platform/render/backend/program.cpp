/*
 * Compiles a shader for one set of keywords and feeds its uniforms. The constructor links the
 * stages first, then lists the active uniforms and gives each sampler its own texture unit. Use
 * makes the program current, finds a value for each listed uniform and sends it if it differs from
 * the last one sent. That works because GL keeps uniform values in the program object, even while
 * another program is in use.
 */
#include "platform/render/backend/program.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/render/backend/keywords.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace Brantel {

namespace {

// GLSL wants `#version` before anything else, so this leads the sources. The fragment stage has no
// default precision for floats.
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\n";

// The locations are those of VertexInput.
constexpr const char* kVertexPrelude = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aExtra;
layout(location = 5) in vec4 aColor2;
layout(location = 6) in vec4 aModel0;
layout(location = 7) in vec4 aModel1;
layout(location = 8) in vec4 aModel2;
uniform mat4 uToClip;

vec3 ToWorld(vec3 local) {
    vec4 point = vec4(local, 1.0);
    return vec3(dot(aModel0, point), dot(aModel1, point), dot(aModel2, point));
}

vec4 ToClip(vec3 world) {
    return uToClip * vec4(world, 1.0);
}
)";

// GLSL ES 3.00 has no built-in color output, so one is declared for every fragment body.
constexpr const char* kFragmentPrelude = "out vec4 oColor;\n";

using MessageBuffer = std::array<char, 1024>;

const PropertyId kMainTexture("_MainTex");

void AttachStage(GLuint program, GLenum stage, const std::string& defines, const std::string& body) {
    const char* prelude = stage == GL_VERTEX_SHADER ? kVertexPrelude : kFragmentPrelude;
    // The defines come before the prelude and the body, so that both can test them. `#line`
    // restarts the count, so that messages give lines of the body itself.
    const std::array sources{kHeader, defines.c_str(), prelude, "#line 1\n", body.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    MessageBuffer message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It goes with the program.
    // Thrown only now, when the shader already belongs to the program and cannot leak.
    if (!compiled) throw InvalidDataException(message.data());
}

// The first set that holds the property wins: the view, then the material's own entries, then the
// globals. Material::Find comes last, so a global outranks whatever it finds beyond the material's
// own entries.
const PropertySet::Entry* Resolve(PropertyId id, const PropertySet& view, const Material& material) {
    for (const PropertySet* set : std::array<const PropertySet*, 3>{&view, &material, &Shader::Globals()}) {
        if (const PropertySet::Entry* entry = set->FindOwn(id)) return entry;
    }
    return material.Find(id);
}

}  // namespace

Program::Program(const Shader& shader, std::uint64_t keywords) {
    try {
        Link(shader, keywords);
        ListUniforms();
        // Set last, so a failure in either step leaves the program unusable. Exceptions of other
        // types reach the caller.
        _usable = true;
    } catch (const InvalidDataException& error) {
        Diagnostics::Error(fmt::format("The shader '{}' does not compile: {}", shader.name, error.Message()));
    }
}

void Program::Use(const Matrix4& toClip, const PropertySet& view, const Material& material,
                  const Texture* mainTexture) {
    // Must come first, since the glUniform calls act on the current program.
    glUseProgram(_program.Name());
    if (_sentToClip != toClip) {
        _sentToClip = toClip;
        glUniformMatrix4fv(_toClipLocation, 1, GL_FALSE, &toClip[0][0]);
    }
    for (Uniform& uniform : _uniforms) {
        const PropertySet::Entry* entry = Resolve(uniform.id, view, material);
        if (uniform.type != GL_SAMPLER_2D) {
            // A property that no set holds is sent as zeros, or the value of the material drawn
            // before would remain.
            Send(uniform, entry ? entry->value : Vector4(0));
            continue;
        }
        const Texture* texture = entry ? entry->texture.Get() : nullptr;
        if (mainTexture && uniform.id == kMainTexture) texture = mainTexture;
        // GL binds a texture to the active unit, so the unit is chosen before Upload.
        glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
        const Texture& bound = texture ? *texture : *Texture::White();
        bound.Upload();
        if (uniform.id == kMainTexture && _mainTextureRows) {
            // The share of the card's rows that the picture fills: 96 rows out of 128 give 0.75.
            Send(*_mainTextureRows, Vector4(static_cast<float>(bound.Height()) / bound.RowsOnCard()));
        }
    }
}

void Program::Link(const Shader& shader, std::uint64_t keywords) {
    const std::string defines = Keywords::Defines(keywords);
    AttachStage(_program.Name(), GL_VERTEX_SHADER, defines, shader.vertex);
    AttachStage(_program.Name(), GL_FRAGMENT_SHADER, defines, shader.fragment);
    glLinkProgram(_program.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        MessageBuffer message{};
        glGetProgramInfoLog(_program.Name(), message.size(), nullptr, message.data());
        throw InvalidDataException(message.data());
    }
}

void Program::ListUniforms() {
    const GLuint program = _program.Name();
    // Needed for glUniform1i below, which sets a sampler of the current program.
    glUseProgram(program);
    _toClipLocation = glGetUniformLocation(program, "uToClip");

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int textureUnits = 0;
    for (GLint index = 0; index < count; ++index) {
        MessageBuffer name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        // Matrices stay off the list. Use sends `uToClip` by itself.
        if (type == GL_FLOAT_MAT4) continue;
        // Kept apart from `_uniforms`, so that no property lookup overwrites it.
        if (std::string_view(name.data()) == Texture::kRowsOnCardUniform) {
            _mainTextureRows = Uniform{name.data(), glGetUniformLocation(program, name.data()), type};
            continue;
        }

        Uniform& uniform =
            _uniforms.emplace_back(Uniform{name.data(), glGetUniformLocation(program, name.data()), type});
        if (type == GL_SAMPLER_2D) {
            uniform.textureUnit = textureUnits++;
            // Set once, since the unit stays with the program. Two samplers get units 0 and 1, and
            // Use only changes what is bound there.
            glUniform1i(uniform.location, uniform.textureUnit);
        }
    }
}

void Program::Send(Uniform& uniform, Vector4 value) {
    // `sent` starts empty and equals no value, so the first one goes out even if it is zero.
    if (uniform.sent == value) return;
    uniform.sent = value;
    switch (uniform.type) {
        case GL_FLOAT:
            glUniform1fv(uniform.location, 1, &value.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2fv(uniform.location, 1, &value.x);
            break;
        case GL_FLOAT_VEC3:
            glUniform3fv(uniform.location, 1, &value.x);
            break;
        case GL_FLOAT_VEC4:
            glUniform4fv(uniform.location, 1, &value.x);
            break;
        default:
            break;
    }
}

}  // namespace Brantel
