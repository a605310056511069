#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

namespace scrap {

class Texture;
struct Mesh;

/// Vertices and indices on the graphics card.
class GpuMesh {
public:
    /// One input of the vertex shader: floats, or the four bytes of a `Pixel`.
    struct Attribute {
        size_t offset;
        int floats;
    };
    static constexpr int pixel = 0;

    GpuMesh(size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// One that takes `MeshVertex`.
    static std::unique_ptr<GpuMesh> ForLitVertices();

    void Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, bool everyFrame);
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    unsigned layout = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};

/// A texture on the graphics card, with premultiplied alpha.
class GpuTexture {
public:
    GpuTexture();
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    // For these two it must be bound.
    void Allocate(const Texture& texture);
    void Upload(const Texture& texture, int firstRow, int endRow);

    void Bind(int unit) const;
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
};

/// Owns the card's copies of meshes and textures. Those hold only a token of theirs, so that either side
/// may end first and nothing touches a graphics context that is gone.
class GpuResources {
public:
    const GpuMesh& CopyOf(const Mesh& mesh);
    void Bind(const Texture& texture, int unit);
    /// Frees the copies whose originals are gone.
    void Collect();

private:
    template <class Copy>
    using Copies = std::map<std::weak_ptr<const void>, std::unique_ptr<Copy>, std::owner_less<>>;

    Copies<GpuMesh> meshes;
    Copies<GpuTexture> textures;
};

}  // namespace scrap
