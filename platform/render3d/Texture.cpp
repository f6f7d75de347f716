/*
 * Keeps the list of loaded textures and makes, finds, masks and frees what is on it. Bitmaps and
 * built-in pictures go through Create, which checks the size, takes the list's reference and
 * builds the smaller levels. Lookups by name walk the list from the front, so the earliest match
 * wins. Levels point into a texture's own vectors, so code that changes texels_ calls MakeLevels
 * afterwards. Destroy drops the list's reference, and the last Release deletes the texture.
 */
#include "Texture.h"

#include "ChunkStream.h"
#include "EditStamp.h"
#include "Raster.h"
#include "RenderLibrary.h"
#include "Ref.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace r3d {

namespace {

std::vector<Texture*>& Loaded()
{
    static std::vector<Texture*> loaded;
    return loaded;
}

// A plain pointer that holds no reference of its own, so Destroy clears it; otherwise Invalid
// could hand out a freed texture.
Texture*& TheInvalid()
{
    static Texture* invalid = nullptr;
    return invalid;
}

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
               // std::tolower is undefined for negative values other than EOF, hence the casts for
               // characters above 127.
               return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
           });
}

// The "invalid" picture: a magenta and black checkerboard that no real texture looks like.
std::vector<std::uint32_t> InvalidTexels(int size)
{
    std::vector<std::uint32_t> texels(std::size_t(size) * std::size_t(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texels[std::size_t(y * size + x)] = ((x / 4 + y / 4) % 2) ? 0xFFFF00FFu : 0xFF000000u;
    return texels;
}

bool IsBuiltInMask(const std::string& name)
{
    return SameName(name, "invalid") || SameName(name, "invalidm");
}

Texture* ReadImageFile(const std::string& name)
{
    std::string path = RenderLibrary::FindFile(name, {".tex", ".bmp"});
    if (path.empty())
        return nullptr;
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".bmp") == 0)
        return Texture::ReadBmp(path, name);
    auto stream = ChunkStream::OpenRead(path);
    std::uint32_t type = 0;
    if (!stream || !stream->ReadChunkType(type) || type != ChunkStream::Type("TEXU"))
        return nullptr;
    return stream->ReadTexture();
}

} // namespace

Texture* Texture::Create(const std::string& name, int width, int height, std::vector<std::uint32_t> texels)
{
    if (width < 1 || height < 1 || width > MaxSize || height > MaxSize ||
        texels.size() != std::size_t(width) * std::size_t(height))
        return nullptr;
    auto* t = new Texture;
    t->name_ = name;
    t->width_ = width;
    t->height_ = height;
    t->texels_ = std::move(texels);
    // An alpha of exactly 0 counts as masked; a half-transparent texel does not, though MakeLevels
    // still multiplies its colours.
    t->masked_ = std::any_of(t->texels_.begin(), t->texels_.end(), [](std::uint32_t v) { return (v >> 24) == 0; });
    t->loaded_ = true;
    t->refs_ = 1; // the list's reference
    t->MakeLevels();
    Loaded().push_back(t);
    return t;
}

Texture* Texture::ReadBmp(const std::string& path, const std::string& name)
{
    std::optional<Raster> raster = Raster::ReadBmp(path);
    if (!raster || raster->IsEmpty())
        return nullptr;
    return Create(name, raster->Width(), raster->Height(), std::move(raster->Pixels()));
}

Texture* Texture::ReadBmpMask(const std::string& path, const std::string& name)
{
    Texture* mask = ReadBmp(path, name);
    if (mask) {
        MakeMask(mask->texels_);
        mask->MakeLevels();
    }
    return mask;
}

Texture* Texture::Find(const std::string& name)
{
    for (Texture* t : Loaded())
        if (SameName(t->name_, name))
            return t;
    return nullptr;
}

Texture* Texture::Find(const std::string& name, bool cutByMask)
{
    for (Texture* t : Loaded())
        if (t->cut_ == cutByMask && SameName(t->name_, name))
            return t;
    return nullptr;
}

// Apart from "invalid", the loaded list is not searched first, so a caller that wants to share a
// loaded texture calls Find before this, as FindOrRead does.
Texture* Texture::Read(const std::string& name)
{
    if (SameName(name, "invalid"))
        return Invalid();
    return ReadImageFile(name);
}

Texture* Texture::ReadMask(const std::string& name)
{
    Texture* mask = IsBuiltInMask(name) ? nullptr : ReadImageFile(name);
    // One white texel serves pictures of any size: SetMask scales its coordinates, and for a mask
    // 1 wide x * 1 / width_ is 0 at each x.
    if (!mask && IsBuiltInMask(name))
        mask = Create(name, 1, 1, {0xFFFFFFFFu});
    if (mask) {
        MakeMask(mask->texels_);
        mask->masked_ = false;
        mask->MakeLevels();
    }
    return mask;
}

Texture* Texture::FindOrRead(const std::string& name)
{
    if (Texture* t = Find(name))
        return t;
    if (Texture* t = Read(name))
        return t;
    return Invalid();
}

Texture* Texture::Invalid()
{
    if (!TheInvalid())
        TheInvalid() = Create("invalid", 16, 16, InvalidTexels(16));
    return TheInvalid();
}

void Texture::Destroy(Texture* texture)
{
    // loaded_ turns false on the first call, so a second call on a texture that others still hold
    // does not drop the list's reference twice.
    if (!texture || !texture->loaded_)
        return;
    auto& loaded = Loaded();
    loaded.erase(std::remove(loaded.begin(), loaded.end(), texture), loaded.end());
    texture->loaded_ = false;
    NoteEdit();
    if (TheInvalid() == texture)
        TheInvalid() = nullptr;
    // Last, since this may delete the texture.
    texture->Release();
}

void Texture::ForAll(const std::function<bool(Texture*)>& fn)
{
    // A snapshot, held, so that fn may destroy what it is given.
    std::vector<Ref<Texture>> snapshot(Loaded().begin(), Loaded().end());
    for (const Ref<Texture>& t : snapshot) {
        // An earlier call of fn may have destroyed this one; the snapshot's reference keeps
        // loaded_ readable. Textures loaded during the walk are not visited.
        if (!t->loaded_)
            continue;
        if (!fn(t.get()))
            break;
    }
}

void Texture::DestroyAll()
{
    while (!Loaded().empty())
        Destroy(Loaded().back());
}

bool Texture::WriteImageFile(const std::string& path) const
{
    auto stream = ChunkStream::OpenWrite(path);
    return stream && stream->WriteTexture(ChunkStream::Type("TEXU"), *this, 0) && stream->Close();
}

void Texture::MakeMask(std::vector<std::uint32_t>& texels)
{
    for (std::uint32_t& v : texels)
        v = (v & 0x00FFFFFFu) ? 0xFFFFFFFFu : 0x00000000u;
}

void Texture::SetMask(const Texture& mask)
{
    NoteEdit();
    for (int y = 0; y < height_; ++y) {
        // Nearest row by integer scaling: row 255 of a 256-high picture takes row 255 * 64 / 256 =
        // 63 of a 64-high mask, so my stays below mask.height_.
        int my = int(std::int64_t(y) * mask.height_ / height_);
        for (int x = 0; x < width_; ++x) {
            int mx = int(std::int64_t(x) * mask.width_ / width_);
            bool keep = (mask.Texel(mx, my) & 0x00FFFFFFu) != 0;
            std::uint32_t& t = texels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
            // A cut texel keeps its colour bits, so a later SetMask with another mask can bring it
            // back; a kept texel becomes fully opaque whatever alpha it had.
            t = keep ? (t | 0xFF000000u) : (t & 0x00FFFFFFu);
        }
    }
    masked_ = true;
    cut_ = true;
    MakeLevels();
}

namespace {

// One texel of the next smaller level: the mean of four, channel by channel (colours multiplied by alpha).
std::uint32_t TextureLevelTexel(const std::uint32_t (&from)[4])
{
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 24; shift += 8) {
        // Starting at 2 rounds to nearest: 255, 255, 0 and 0 give 512 / 4 = 128. Four times 255
        // gives 1022 / 4 = 255, so no channel spills into the next.
        std::uint32_t sum = 2;
        for (std::uint32_t t : from)
            sum += (t >> shift) & 0xFFu;
        out |= (sum / 4) << shift;
    }
    return out;
}

std::uint32_t MultipliedByAlpha(std::uint32_t t)
{
    const std::uint32_t a = t >> 24;
    if (a == 0xFFu)
        return t;
    std::uint32_t out = a << 24;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= ((((t >> shift) & 0xFFu) * a + 127) / 255) << shift;
    return out;
}

// The smallest shift that brings part up to whole: 256 and 32 give exactly 3; 100 and 12 give 4,
// since 12 << 3 is only 96. part must be at least 1, or no shift would reach whole.
int TextureLevelShift(int whole, int part)
{
    int shift = 0;
    while ((part << shift) < whole)
        ++shift;
    return shift;
}

} // namespace

void Texture::MakeLevels()
{
    std::vector<std::pair<int, int>> sizes{{width_, height_}};
    std::size_t total = 0;
    while (sizes.back().first > 1 || sizes.back().second > 1) {
        const auto [w, h] = sizes.back();
        sizes.emplace_back(std::max(1, w / 2), std::max(1, h / 2));
        total += std::size_t(sizes.back().first) * std::size_t(sizes.back().second);
    }
    // Sized in full before any pointer into it is taken, since growing it later could leave
    // levels_ dangling. An 8 x 2 picture needs 4 + 2 + 1 = 7 texels.
    smaller_.assign(total, 0u);
    multiplied_.clear();
    if (std::any_of(texels_.begin(), texels_.end(), [](std::uint32_t t) { return (t >> 24) != 0xFFu; }))
        std::transform(texels_.begin(), texels_.end(), std::back_inserter(multiplied_), MultipliedByAlpha);
    levels_.clear();
    levels_.push_back({width_, height_, 0, 0, multiplied_.empty() ? texels_.data() : multiplied_.data()});
    std::size_t at = 0;
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        // This refers into levels_, so it is used only until the push_back below, which may
        // reallocate.
        const Level& up = levels_.back();
        const auto [w, h] = sizes[i];
        std::uint32_t* out = smaller_.data() + at;
        for (int y = 0; y < h; ++y) {
            // Halving an odd size leaves its last row or column out; a size of 1 takes its one row twice.
            const std::size_t y0 = std::size_t(std::min(2 * y, up.height - 1)), y1 = std::size_t(std::min(2 * y + 1, up.height - 1));
            for (int x = 0; x < w; ++x) {
                const std::size_t x0 = std::size_t(std::min(2 * x, up.width - 1)), x1 = std::size_t(std::min(2 * x + 1, up.width - 1));
                const std::size_t uw = std::size_t(up.width);
                const std::uint32_t from[4] = {up.texels[y0 * uw + x0], up.texels[y0 * uw + x1], up.texels[y1 * uw + x0],
                                               up.texels[y1 * uw + x1]};
                out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = TextureLevelTexel(from);
            }
        }
        levels_.push_back({w, h, TextureLevelShift(width_, w), TextureLevelShift(height_, h), out});
        at += std::size_t(w) * std::size_t(h);
    }
    strongest_.clear();
    if (multiplied_.empty())
        return;
    // Holds level 0 as well, unlike smaller_; a fully opaque picture has returned above with each
    // strongest left null.
    strongest_.resize(total + texels_.size());
    std::size_t from = 0;
    for (Level& l : levels_) {
        std::uint8_t* strongest = strongest_.data() + from;
        // The modulo makes column 0 the right neighbour of the last column, as in a repeating
        // texture; in a level 1 wide it is the texel itself.
        auto alpha = [&](int x, int y) { return l.texels[std::size_t(y % l.height) * std::size_t(l.width) + std::size_t(x % l.width)] >> 24; };
        for (int y = 0; y < l.height; ++y)
            for (int x = 0; x < l.width; ++x)
                strongest[std::size_t(y) * std::size_t(l.width) + std::size_t(x)] =
                    std::uint8_t(std::max({alpha(x, y), alpha(x + 1, y), alpha(x, y + 1), alpha(x + 1, y + 1)}));
        l.strongest = strongest;
        from += std::size_t(l.width) * std::size_t(l.height);
    }
}

void Texture::Release()
{
    // The caller must not touch the texture after giving up its reference here.
    if (--refs_ == 0)
        delete this;
}

} // namespace r3d
