/*
 * Wraps OpenGL ES objects in owners that create them, set them up and delete them with the scope.
 * Nearly everything works through the context's current bindings, so methods bind their own object
 * first and mostly leave it bound; Program::Set is an exception and needs Use beforehand. A Target
 * joins a framebuffer to a texture or to multisampled storage, using Detour to give the caller's
 * framebuffer back. Shader and framebuffer failures are thrown as exceptions, and the members
 * already built clean up after themselves.
 */
#include "engine/render/gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view body) {
    // The version directive must come before everything else in a shader, so it is put in front of
    // the body here.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes when its program does. Doing this
    // before the check means that a failed compilation leaks nothing.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

struct PixelLayout {
    GLint stored;
    GLenum channels, type;
};

// Upload and later updates must describe pixels alike, and OpenGL ES accepts only certain
// combinations of these three values, so both take them from here.
PixelLayout LayoutOf(Texture::Format format) {
    if (format == Texture::Format::Red) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == Texture::Format::Depth) return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

Name AttachSamples(GLenum attachment, GLenum format, int width, int height, int samples) {
    Name buffer(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // Zero asks for ordinary storage. A request for 1 may be rounded up by the driver, and the
    // depth would then no longer match a single-sampled colour texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : name([](GLsizei, GLuint* id) { *id = glCreateProgram(); },
           [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }) {
    Attach(name.Id(), GL_VERTEX_SHADER, vertexSource);
    Attach(name.Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name.Id());
    GLint linked = 0;
    glGetProgramiv(name.Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(name.Id(), log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not link: ") + log.data());
}

// A name that the shader lacks, or that its compiler dropped as unused, has location -1, which
// OpenGL ignores silently.
void Program::Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
void Program::Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
void Program::Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
void Program::Set(const char* uniform, const Mat4& value) const {
    // Both glm and OpenGL store matrices by column, so nothing is transposed.
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
}

Texture::Texture(int width, int height, const void* pixels, Format format)
    : name(glGenTextures, glDeleteTextures), width(width), height(height), format(format) {
    Bind();
    const PixelLayout layout = LayoutOf(format);
    // The default alignment of 4 would expect padded rows: a Red texture 5 pixels wide would be
    // read 8 bytes a row. This is state of the context, and Update counts on it as well.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, width, height, 0, layout.channels, layout.type, pixels);
    // OpenGL ES does not filter plain depth values linearly; such a texture would count as
    // incomplete.
    const GLint filter = format == Format::Depth ? GL_NEAREST : GL_LINEAR;
    // The default filter expects mipmaps, and without them the texture could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Update(int x, int y, int columns, int rows, const void* pixels) {
    Bind();
    const PixelLayout layout = LayoutOf(format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, columns, rows, layout.channels, layout.type, pixels);
}

// Update writes only the full-size level, so the smaller ones stay stale until this is called
// again.
void Texture::MakeMipmaps() {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Mesh::Mesh(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : array(glGenVertexArrays, glDeleteVertexArrays),
      vertexBuffer(glGenBuffers, glDeleteBuffers),
      indexBuffer(glGenBuffers, glDeleteBuffers),
      vertexSize(vertexSize) {
    // The vertex array must be bound first: it records the index buffer, and each attribute
    // records the vertex buffer bound at that moment. Drawing then needs only the array.
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

void Mesh::Upload(const void* vertices, std::size_t vertexCount, std::span<const GLuint> indices) {
    indexed = !indices.empty();
    length = indexed ? indices.size() : vertexCount;
    // Binding the array also brings back this mesh's index buffer, so the index upload below
    // reaches the right one.
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * vertexSize), vertices, GL_DYNAMIC_DRAW);
    if (!indexed) return;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
}

void Mesh::Draw(int instances) const { DrawRange(0, length, instances); }

void Mesh::DrawRange(std::size_t first, std::size_t count, int instances) const {
    if (count == 0) return;
    glBindVertexArray(array.Id());
    const auto size = static_cast<GLsizei>(count);
    if (!indexed) return glDrawArraysInstanced(GL_TRIANGLES, static_cast<GLint>(first), size, instances);
    // OpenGL wants the start in bytes: index 6 is at offset 24.
    const auto* offset = reinterpret_cast<const void*>(first * sizeof(GLuint));  // NOLINT(performance-no-int-to-ptr)
    glDrawElementsInstanced(GL_TRIANGLES, size, GL_UNSIGNED_INT, offset, instances);
}

Target::Target(int width, int height, Depth depth, int samples)
    : framebuffer(glGenFramebuffers, glDeleteFramebuffers),
      colors(samples > 1 ? 1 : width, samples > 1 ? 1 : height),
      width(width),
      height(height) {
    // Gives back the caller's framebuffer and viewport even if the check below throws. The texture
    // binding is not among what it restores.
    const Detour detour;
    Bind();
    if (samples > 1) {
        colorSamples = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Id(), 0);
    }
    if (depth == Depth::WithStencil) {
        depthSamples = AttachSamples(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot make a picture of that size");
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, width, height);
}

Detour::Detour() : scissored(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    // A scissor left on by the caller would clip clears and drawing in the other framebuffer.
    glDisable(GL_SCISSOR_TEST);
}

Detour::~Detour() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    (scissored ? glEnable : glDisable)(GL_SCISSOR_TEST);
}

void StartFilling() {
    // Asked once, on the first call, which therefore needs a current context.
    static const bool isSoftware =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    if (isSoftware) glFlush();
}

void UseFlatState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours must arrive already multiplied by their alpha: 0.4 at alpha 0.5 over 0.2 gives 0.4 +
    // 0.2 * 0.5 = 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::gl
