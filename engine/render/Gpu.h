#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

// A thin layer over OpenGL ES 3. Its objects may be made and destroyed at any time, and may be static: they touch the
// context only when they are used, which must be while a frame is being drawn.
namespace Engine {

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

class Gpu {
public:
    // Alpha takes premultiplied colours.
    enum class Blend { Off, Alpha };
    enum class Depth { Off, Test, TestAndWrite };
    // The winding of the triangles that are drawn.
    enum class Faces { Both, Clockwise, CounterClockwise };

    static void SetState(Blend blend, Depth depth = Depth::Off, Faces faces = Faces::Both);
    // Rectangles are pixels from the lower left.
    static void SetViewport(const Rect& area);
    static void SetScissor(const std::optional<Rect>& area);
    static const std::optional<Rect>& Scissor();
    // Fills the scissor rectangle, or everything, and resets its depth.
    static void Clear(const Color& color);
    static Bitmap ReadPixels(int width, int height);

    // What has been drawn since the frame began.
    static FrameStatistics& Statistics();
    // The context is going away. Objects that outlive it start afresh in the next one.
    static void ForgetContext();
};

// Owns one OpenGL object.
class GpuName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GpuName(Kind kind) : m_Kind(kind) {}
    ~GpuName();
    GpuName(const GpuName&) = delete;
    GpuName& operator=(const GpuName&) = delete;

    // Makes the object unless the current context has it, and tells whether it did.
    bool Create();
    operator unsigned() const { return m_Name; }

private:
    Kind m_Kind;
    unsigned m_Name = 0;
    int m_Context = 0;
};

// A pair of shaders. Their sources go without the version and the default precision.
class GpuProgram {
public:
    GpuProgram(std::string vertexSource, std::string fragmentSource);

    // Throws when a shader does not compile.
    void Use();
    // Sets a uniform of the program in use.
    void Set(const char* name, float value) const;
    void Set(const char* name, const Vector2& value) const;
    void Set(const char* name, const Vector4& value) const;
    void Set(const char* name, const Matrix& value) const;

private:
    std::string m_VertexSource;
    std::string m_FragmentSource;
    GpuName m_Program{GpuName::Kind::Program};
};

// Indexed triangles. The members of a vertex, then those of an instance, take the shader's locations from 0 on.
class GpuGeometry {
public:
    // Bytes4 is four bytes that the shader reads as 0 to 1. Members follow each other without gaps.
    enum class Attribute { Float1 = 1, Float2, Float3, Float4, Bytes4 };

    explicit GpuGeometry(std::initializer_list<Attribute> vertex, std::initializer_list<Attribute> instance = {});

    // True until the current context has been given vertices.
    bool IsEmpty();

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    // `first` and `count` are in indices.
    void Draw(std::size_t first, std::size_t count);

    // All the triangles, once for each instance.
    template <class Instance>
    void DrawInstances(const std::vector<Instance>& instances) {
        DrawInstanceBytes(std::as_bytes(std::span(instances)), instances.size());
    }

private:
    void Bind();
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void DrawInstanceBytes(std::span<const std::byte> instances, std::size_t count);

    std::vector<Attribute> m_VertexLayout;
    std::vector<Attribute> m_InstanceLayout;
    std::size_t m_IndexCount = 0;
    GpuName m_Array{GpuName::Kind::VertexArray};
    GpuName m_Vertices{GpuName::Kind::Buffer};
    GpuName m_Indices{GpuName::Kind::Buffer};
    GpuName m_Instances{GpuName::Kind::Buffer};
};

// A picture off the screen, with a depth buffer.
class GpuTarget {
public:
    // Whatever is drawn until End goes here. End leaves the picture bound as the texture.
    void Begin(int width, int height);
    void End();

private:
    int m_Width = 0;
    int m_Height = 0;
    int m_OuterFramebuffer = 0;
    GpuName m_Framebuffer{GpuName::Kind::Framebuffer};
    GpuName m_Color{GpuName::Kind::Texture};
    GpuName m_Depth{GpuName::Kind::Renderbuffer};
};

}  // namespace Engine
