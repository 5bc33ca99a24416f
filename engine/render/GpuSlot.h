#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Data a rendering backend keeps for one resource (buffers, textures); the backend knows its own type.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

/// Where a resource keeps its backend data and the revision that data was made from. Copies start
/// empty, so a copied mesh or texture gets its own upload.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        Reset();
        return *this;
    }
    GpuSlot(GpuSlot&&) = default;
    GpuSlot& operator=(GpuSlot&&) = default;

    GpuResource* Get() const { return m_data.get(); }
    std::uint64_t UploadedRevision() const { return m_revision; }
    void Set(std::unique_ptr<GpuResource> data, std::uint64_t revision) const {
        m_data = std::move(data);
        m_revision = revision;
    }
    void SetRevision(std::uint64_t revision) const { m_revision = revision; }
    void Reset() const {
        m_data.reset();
        m_revision = 0;
    }

private:
    // Mutable: uploading is a cache fill on resources the frame only reads.
    mutable std::unique_ptr<GpuResource> m_data;
    mutable std::uint64_t m_revision = 0;
};

} // namespace engine
