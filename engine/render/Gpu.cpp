/*
 * Turns drawing state, shader programs, indexed geometry and off-screen targets into OpenGL ES 3
 * calls. GpuName::Create makes an object on its first use in the current context, and its answer
 * tells GpuProgram, GpuGeometry and GpuTarget that their contents must be built again. Contexts
 * are told apart by a counter that ForgetContext raises, so a name from an earlier one is neither
 * reused nor deleted. Geometry is drawn through a vertex array that Bind selects first, and its
 * draw calls add to the shared statistics.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Counts the contexts, so that an object knows whether its name belongs to the current one.
int s_Context = 1;
// A copy of what SetScissor last set, so that code which changes the scissor can ask for it and
// put it back.
std::optional<Rect> s_Scissor;
FrameStatistics s_Statistics;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Rounds the edges rather than the size, so that rectangles that share an edge neither overlap nor
// leave a gap. With x = 0.4 and a width of 10.2 the edges are 0.4 and 10.6, which gives 0 and a
// width of 11; a neighbour that begins at 10.6 begins at pixel 11. A negative width or height
// becomes 0, since OpenGL rejects it.
void SetPixelRect(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
    const auto nearest = [](float value) { return Truncate<short>(std::round(value)); };
    const int left = nearest(area.x);
    const int bottom = nearest(area.y);
    set(left, bottom, std::max(nearest(area.Max().x) - left, 0), std::max(nearest(area.Max().y) - bottom, 0));
}

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    // The version must stand before anything else in a shader, so it goes in as the first of two
    // strings, which OpenGL joins.
    const char* texts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it goes with the program

    GLint compiled = 0;
    // An attached shader is only marked for deletion, so its status and log can still be read
    // here.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("a shader does not compile: ") + log);
}

// The value of a float attribute is its number of floats, so Float3 takes 12 bytes. Bytes4 has the
// value 5 and must be told apart.
std::size_t SizeOf(GpuGeometry::Attribute attribute) {
    return attribute == GpuGeometry::Attribute::Bytes4 ? 4 : sizeof(float) * static_cast<std::size_t>(attribute);
}

// Expects the vertex array to be bound, as that is what records the layout. Float3, Float3, Bytes4
// give a stride of 28 and offsets of 0, 12 and 24. A divisor of 0 advances the members with each
// vertex, 1 with each instance.
void DeclareLayout(GLuint buffer, std::span<const GpuGeometry::Attribute> layout, GLuint location, GLuint divisor) {
    std::size_t stride = 0;
    for (const auto attribute : layout) stride += SizeOf(attribute);

    // Each attribute pointer keeps the buffer that is bound at the time of the call, so this comes
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    std::size_t offset = 0;
    for (const auto attribute : layout) {
        const bool bytes = attribute == GpuGeometry::Attribute::Bytes4;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, bytes ? 4 : static_cast<GLint>(attribute), bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              bytes, static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += SizeOf(attribute);
    }
}

// Replaces the whole store, so the size may differ from one call to the next. For indices the
// vertex array must be bound already, because it records the binding.
void Fill(GLenum target, GLuint buffer, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

void CountDrawCall(std::size_t indices) {
    ++s_Statistics.drawCalls;
    s_Statistics.triangles += static_cast<int>(indices / 3);
}

}  // namespace

// Sets every part of the state each time, so nothing carries over from the draw before.
void Gpu::SetState(Blend blend, Depth depth, Faces faces) {
    Switch(GL_BLEND, blend != Blend::Off);
    // Premultiplied source colours are added as they are, and only what lies behind is weakened by
    // the alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, faces != Faces::Both);
    // Culling drops back faces, so naming the wanted winding as the front is what keeps it.
    glFrontFace(faces == Faces::Clockwise ? GL_CW : GL_CCW);
}

void Gpu::SetViewport(const Rect& area) {
    SetPixelRect(glViewport, area);
}

void Gpu::SetScissor(const std::optional<Rect>& area) {
    s_Scissor = area;
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (area) SetPixelRect(glScissor, *area);
}

const std::optional<Rect>& Gpu::Scissor() {
    return s_Scissor;
}

void Gpu::Clear(const Color& color) {
    // glClear obeys the depth mask. If the last SetState had turned it off, the old depth would
    // remain.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Bitmap Gpu::ReadPixels(int width, int height) {
    Bitmap picture(width, height);
    // A picture without pixels has no first one to point at, so it is returned as it is.
    if (!picture.Pixels().empty()) glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, 0));
    return picture;
}

FrameStatistics& Gpu::Statistics() {
    return s_Statistics;
}

// Raising the counter disowns the names of all objects at once, without visiting them. The scissor
// is forgotten too, as a new context starts without one.
void Gpu::ForgetContext() {
    ++s_Context;
    s_Scissor.reset();
    s_Statistics = {};
}

GpuName::~GpuName() {
    // A name from an earlier context may by now belong to another object in this one, which would
    // be deleted instead. An object that was never made has context 0 and also stops here.
    if (m_Context != s_Context) return;
    switch (m_Kind) {
        case Kind::Buffer: glDeleteBuffers(1, &m_Name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_Name); break;
        case Kind::Texture: glDeleteTextures(1, &m_Name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Name); break;
        case Kind::Program: glDeleteProgram(m_Name); break;
    }
}

bool GpuName::Create() {
    // The counter starts at 1 and m_Context at 0, so the first call makes the object.
    if (m_Context == s_Context) return false;
    m_Context = s_Context;
    switch (m_Kind) {
        case Kind::Buffer: glGenBuffers(1, &m_Name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_Name); break;
        case Kind::Texture: glGenTextures(1, &m_Name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_Name); break;
        case Kind::Program: m_Name = glCreateProgram(); break;
    }
    return true;
}

GpuProgram::GpuProgram(std::string vertexSource, std::string fragmentSource)
    : m_VertexSource(std::move(vertexSource)), m_FragmentSource(std::move(fragmentSource)) {}

// Compiles and links on the first use in each context, and otherwise only selects the program.
void GpuProgram::Use() {
    if (m_Program.Create()) {
        AttachShader(m_Program, GL_VERTEX_SHADER, m_VertexSource);
        AttachShader(m_Program, GL_FRAGMENT_SHADER, m_FragmentSource);
        glLinkProgram(m_Program);
        GLint linked = 0;
        glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
        if (!linked) {
            char log[1024] = "";
            glGetProgramInfoLog(m_Program, sizeof log, nullptr, log);
            throw std::runtime_error(std::string("two shaders do not link: ") + log);
        }
    }
    glUseProgram(m_Program);
}

// Looks the location up on every call. A name that the program does not use gives -1, which OpenGL
// ignores without an error.
void GpuProgram::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(m_Program, name), value);
}

void GpuProgram::Set(const char* name, const Vector2& value) const {
    glUniform2f(glGetUniformLocation(m_Program, name), value.x, value.y);
}

void GpuProgram::Set(const char* name, const Vector4& value) const {
    glUniform4f(glGetUniformLocation(m_Program, name), value.x, value.y, value.z, value.w);
}

void GpuProgram::Set(const char* name, const Matrix& value) const {
    // The matrix is stored column by column, as OpenGL expects, so it is not transposed.
    glUniformMatrix4fv(glGetUniformLocation(m_Program, name), 1, GL_FALSE, &value[0].x);
}

GpuGeometry::GpuGeometry(std::initializer_list<Attribute> vertex, std::initializer_list<Attribute> instance)
    : m_VertexLayout(vertex), m_InstanceLayout(instance) {}

bool GpuGeometry::IsEmpty() {
    // Binding comes first because it resets the index count in a new context. Without it, the
    // count from the old one would hide that the buffers are gone.
    Bind();
    return m_IndexCount == 0;
}

void GpuGeometry::Draw(std::size_t first, std::size_t count) {
    Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    CountDrawCall(count);
}

// The vertex array stands for the three buffers as well: they are made along with it, so its
// answer alone decides whether the layouts must be declared.
void GpuGeometry::Bind() {
    const bool made = m_Array.Create();
    glBindVertexArray(m_Array);
    if (!made) return;
    m_IndexCount = 0;
    for (GpuName* buffer : {&m_Vertices, &m_Indices, &m_Instances}) buffer->Create();
    DeclareLayout(m_Vertices, m_VertexLayout, 0, 0);
    // Instance members take the locations after those of the vertex. Three vertex members use 0 to
    // 2, so five instance members use 3 to 7.
    DeclareLayout(m_Instances, m_InstanceLayout, static_cast<GLuint>(m_VertexLayout.size()), 1);
}

void GpuGeometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // The index buffer is recorded in the bound vertex array, so another geometry's array would be
    // changed if this one were not bound.
    Bind();
    Fill(GL_ARRAY_BUFFER, m_Vertices, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_Indices, std::as_bytes(indices));
    m_IndexCount = indices.size();
}

void GpuGeometry::DrawInstanceBytes(std::span<const std::byte> instances, std::size_t count) {
    Bind();
    // The instances are sent anew for each call, while the vertices and indices stay as they were
    // uploaded.
    Fill(GL_ARRAY_BUFFER, m_Instances, instances);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(m_IndexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    CountDrawCall(m_IndexCount * count);
}

void GpuTarget::Begin(int width, int height) {
    // Drawing may already be going to another target, so End returns to this framebuffer and not
    // simply to the screen.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_OuterFramebuffer);
    const bool made = m_Framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    // At the same size the storage is kept, along with the last picture in it, so the caller has
    // to clear.
    if (!made && width == m_Width && height == m_Height) return;
    m_Width = width;
    m_Height = height;

    m_Color.Create();
    glBindTexture(GL_TEXTURE_2D, m_Color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects smaller mipmap levels. With only the first level present, the
    // texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Color, 0);

    m_Depth.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
}

void GpuTarget::End() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_OuterFramebuffer));
    glBindTexture(GL_TEXTURE_2D, m_Color);
}

}  // namespace Engine
