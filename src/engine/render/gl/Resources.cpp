/*
 * Keeps OpenGL ES copies of meshes and textures, made when they are first asked for.
 * `GpuResources` looks a copy up by the token of its original, which `Ensured` creates on first
 * contact, and holds that token weakly. A mesh is filled once into a `GpuMesh`; a texture is
 * allocated once and afterwards gets only its changed rows. `Collect` deletes copies whose token
 * has expired, so it needs the graphics context to be current, as do the constructors and
 * destructors here.
 */
#include "engine/render/gl/Resources.h"

#include <GLES3/gl3.h>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace scrap {

namespace {

// Counted from level 0, so a texture of 256 pixels has levels of 256, 128 and 64 and nothing
// smaller.
constexpr int smallestMipmap = 2;

// The rows are read as one run, so `first + count` must not pass the bitmap's height. The bitmap
// itself keeps its straight alpha.
std::vector<Pixel> PremultipliedRows(const Bitmap& bitmap, int first, int count) {
    std::vector<Pixel> pixels(&bitmap.At(0, first), &bitmap.At(0, first) + bitmap.Width() * count);
    for (Pixel& pixel : pixels) {
        // Whole-number division rounds down: a red of 200 with an alpha of 128 becomes 100.
        pixel.r = pixel.r * pixel.a / 255;
        pixel.g = pixel.g * pixel.a / 255;
        pixel.b = pixel.b * pixel.a / 255;
    }
    return pixels;
}

// The token's content is never read. Only its identity and lifetime matter, as the map's key.
const std::shared_ptr<const void>& Ensured(std::shared_ptr<const void>& token) {
    if (!token) token = std::make_shared<char>();
    return token;
}

}  // namespace

// An attribute's place in the list is its `layout(location = ...)` in the shader, so the two
// orders must agree. The vertex array records the index buffer and, through each pointer call, the
// vertex buffer; both must therefore be bound first.
GpuMesh::GpuMesh(size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        // Pixels go in as four normalised bytes, so that 255 reaches the shader as 1.0.
        const bool isPixel = attribute.floats == pixel;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, isPixel ? 4 : attribute.floats, isPixel ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              isPixel, GLsizei(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

// The order matches locations 0 to 3 of the `lit` shader.
std::unique_ptr<GpuMesh> GpuMesh::ForLitVertices() {
    const std::initializer_list<Attribute> attributes = {{offsetof(MeshVertex, position), 3},
                                                         {offsetof(MeshVertex, normal), 3},
                                                         {offsetof(MeshVertex, color), pixel},
                                                         {offsetof(MeshVertex, glow), 1}};
    return std::make_unique<GpuMesh>(sizeof(MeshVertex), attributes);
}

void GpuMesh::Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, bool everyFrame) {
    const GLenum usage = everyFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // Binding the layout also brings back its index buffer. The vertex buffer is not part of that
    // state and has to be bound by hand.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

// `firstIndex` counts indices, while OpenGL wants bytes: index 6 starts at byte 24.
void GpuMesh::Draw(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

GpuTexture::GpuTexture() { glGenTextures(1, &id); }

GpuTexture::~GpuTexture() { glDeleteTextures(1, &id); }

void GpuTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

void GpuTexture::Allocate(const Texture& texture) {
    const Bitmap& bitmap = texture.Pixels();
    const bool isMipmapped = texture.GetSampling() == Texture::Sampling::Mipmapped;
    const GLint wrap = texture.GetSampling() == Texture::Sampling::Repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only reserves the storage; `Upload` fills it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Without this limit OpenGL would expect a full chain of levels down to one pixel, and the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, isMipmapped ? smallestMipmap : 0);
}

void GpuTexture::Upload(const Texture& texture, int firstRow, int endRow) {
    const Bitmap& bitmap = texture.Pixels();
    const int rows = endRow - firstRow;
    if (rows <= 0) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, bitmap.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    PremultipliedRows(bitmap, firstRow, rows).data());
    // The smaller levels are derived from level 0, so they have to be made anew after any change
    // to it.
    if (texture.GetSampling() == Texture::Sampling::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

// Surfaces are joined in order into one index buffer. With surfaces of 6 and 12 indices, the
// second starts at index 6 and a third would start at 18. The copy is not refilled while its token
// lives.
const GpuMesh& GpuResources::CopyOf(const Mesh& mesh) {
    std::unique_ptr<GpuMesh>& copy = meshes[Ensured(mesh.token)];
    if (!copy) {
        std::vector<uint32_t> indices;
        for (const auto& surface : mesh.indices) indices.insert(indices.end(), surface.begin(), surface.end());
        copy = GpuMesh::ForLitVertices();
        copy->Fill(std::as_bytes(std::span(mesh.vertices)), indices, false);
    }
    return *copy;
}

void GpuResources::Bind(const Texture& texture, int unit) {
    std::unique_ptr<GpuTexture>& copy = textures[Ensured(texture.token)];
    const bool isNew = !copy;
    if (isNew) copy = std::make_unique<GpuTexture>();
    // `Allocate` and `Upload` work on whatever texture is bound, so this comes first.
    copy->Bind(unit);
    if (isNew) {
        copy->Allocate(texture);
        // A new copy has no content yet, so all rows count as changed, whatever was noted before.
        texture.changedRows = {0, texture.Pixels().Height()};
    }
    copy->Upload(texture, texture.changedRows.first, texture.changedRows.end);
    texture.changedRows = {};
}

void GpuResources::Collect() {
    // The maps are ordered by owner, which does not change on expiry, so dead entries can still be
    // found and erased.
    const auto isOrphan = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(meshes, isOrphan);
    std::erase_if(textures, isOrphan);
}

}  // namespace scrap
