#pragma once

#include "engine/json/JsonMembers.h"

namespace shop::model {

/// The shop's saved data: how many album entries the ordered album picker has opened.
class Data {
public:
    int AlbumIndex() const { return m_albumIndex; }
    void SetAlbumIndex(int albumIndex) { m_albumIndex = albumIndex; }

    static void Describe(engine::JsonMembers<Data>& m) {
        m.Property("AlbumIndex", &Data::AlbumIndex, &Data::SetAlbumIndex);
    }

private:
    int m_albumIndex = 0;
};

} // namespace shop::model
