#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "platform/math.h"

/// Owners of OpenGL ES 3 objects. Make them only while drawing: without a window there is no context. The context
/// outlives every world, so they may be kept in `RunState` or in an asset.
namespace engine::gl {

using namespace platform;

/// Deletes its object with the function given.
class Name {
public:
    using Deleter = void (*)(GLsizei, const GLuint*);
    using Maker = void (*)(GLsizei, GLuint*);

    Name() = default;
    Name(Maker make, Deleter remove) : remove(remove) { make(1, &id); }
    Name(Name&& other) noexcept { *this = std::move(other); }
    Name& operator=(Name&& other) noexcept {
        std::swap(id, other.id);
        std::swap(remove, other.remove);
        return *this;
    }
    ~Name() {
        if (id) remove(1, &id);
    }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
    Deleter remove = nullptr;
};

class Program {
public:
    /// The sources come without their version and precision lines. Throws with the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(name.Id()); }
    /// Of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(name.Id(), uniform); }

    Name name;
};

/// Filtered linearly and clamped at its edges.
class Texture {
public:
    enum class Format { Rgba, Red, Depth };

    /// `pixels` are tightly packed, and may be null.
    Texture(int width, int height, const void* pixels = nullptr, Format format = Format::Rgba);

    void Bind() const { glBindTexture(GL_TEXTURE_2D, name.Id()); }
    void Update(int x, int y, int columns, int rows, const void* pixels);
    void MakeMipmaps();
    GLuint Id() const { return name.Id(); }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    Name name;
    int width, height;
    Format format;
};

/// Triangles. Attribute n of the list is `layout(location = n)`; bytes are read as 0 to 1.
class Mesh {
public:
    struct Attribute {
        int count;
        GLenum type;  // GL_FLOAT or GL_UNSIGNED_BYTE
        std::size_t offset;
    };

    Mesh(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    /// Replaces the contents. Without indices, every three vertices are a triangle.
    void Upload(const void* vertices, std::size_t vertexCount, std::span<const GLuint> indices = {});
    void Draw(int instances = 1) const;
    /// Of the indices, or of the vertices where there are none.
    void DrawRange(std::size_t first, std::size_t count, int instances = 1) const;

private:
    Name array, vertexBuffer, indexBuffer;
    std::size_t vertexSize;
    std::size_t length = 0;
    bool indexed = false;
};

/// Somewhere to draw. One with several samples a pixel is read by copying it into one that has a single sample.
class Target {
public:
    enum class Depth { None, WithStencil };

    Target(int width, int height, Depth depth = Depth::None, int samples = 1);

    /// Sets the viewport too.
    void Bind() const;
    GLuint Id() const { return framebuffer.Id(); }
    /// Only with a single sample. Its bottom row comes first.
    const Texture& Colors() const { return colors; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    Name framebuffer, colorSamples, depthSamples;
    Texture colors;
    int width, height;
};

/// Puts back the framebuffer, viewport and scissor at the end of its scope, and leaves the scissor off within it.
class Detour {
public:
    Detour();
    Detour(const Detour&) = delete;
    ~Detour();

private:
    GLint framebuffer = 0;
    GLint viewport[4]{};
    GLint scissor[4]{};
    bool scissored;
};

/// Lets a software driver's threads fill what has been drawn so far, while this one goes on. They would wait for the
/// end of the frame. Other drivers know best when to begin, and are left alone.
void StartFilling();

/// The state in which the UI is drawn: premultiplied blending, no depth, stencil or culling.
void UseFlatState();

}  // namespace engine::gl
