#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace r3d {

// A picture that polygons show, held by the layer under its name. Texels are 0xAARRGGBB; a texel whose
// alpha is 0 is cut out by the texture's mask. Textures are shared: Destroy takes a texture off the list
// of loaded textures, and it is freed when the last material or polygon using it lets go.
class Texture
{
public:
    // Makes a texture and puts it on the list of loaded textures. texels holds width * height values;
    // a wrong count, or a size outside 1 to MaxSize, gives null.
    static Texture* Create(const std::string& name, int width, int height, std::vector<std::uint32_t> texels);
    // The loaded texture of that name (names compare without regard to case), or null.
    static Texture* Find(const std::string& name);
    // The loaded texture of that name that a mask picture has cut (SetMask) or not: a picture that serves
    // both as a surface and as a cut-out panel is loaded once each way.
    static Texture* Find(const std::string& name, bool cutByMask);
    // Reads the texture of that name through the search path (the layer's image form, "<name>.tex", or a
    // Windows bitmap "<name>.bmp"). The built-in name "invalid" always succeeds. Null when nothing is found.
    static Texture* Read(const std::string& name);
    // Imports a Windows bitmap file as a texture of the given name (the packager's source pictures); null
    // when the file cannot be read or is larger than MaxSize.
    static Texture* ReadBmp(const std::string& path, const std::string& name);
    // The same for a mask picture (non-black texels keep, black ones cut out).
    static Texture* ReadBmpMask(const std::string& path, const std::string& name);
    // Reads a mask by name the same way; a mask's non-black texels keep the picture, black ones cut it out.
    // The built-in masks "invalid" and "invalidm" cut nothing out.
    static Texture* ReadMask(const std::string& name);
    // The loaded texture of that name, or else read; a texture found nowhere gives the "invalid" texture.
    static Texture* FindOrRead(const std::string& name);
    // The built-in texture "invalid", made again if it was destroyed.
    static Texture* Invalid();
    static void Destroy(Texture* texture);
    // Visits every loaded texture in load order until fn returns false. fn may destroy the texture it gets.
    static void ForAll(const std::function<bool(Texture*)>& fn);
    // Destroys every loaded texture (closing the layer).
    static void DestroyAll();

    // Writes the texture in the layer's image form (the file that Read finds as "<name>.tex").
    bool WriteImageFile(const std::string& path) const;

    // Turns a picture into a mask: every texel black (0) or opaque white.
    static void MakeMask(std::vector<std::uint32_t>& texels);

    static constexpr int MaxSize = 4096;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint32_t>& Texels() const { return texels_; }
    std::uint32_t Texel(int x, int y) const { return texels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }
    bool HasMask() const { return masked_; }
    bool IsLoaded() const { return loaded_; }

    // The picture at halved sizes for drawing from afar, made when the texture is loaded (and again when a
    // mask cuts it): level 0 is the picture itself, each next one half as wide and high (at least 1), down
    // to 1 x 1, each texel the mean of four. The levels' colours are multiplied by their alpha, so a
    // smaller level's alpha is the share of its texels' area that the mask keeps and its colour comes from
    // the kept texels alone: cut-out texels never tint an edge. (Level 0 of a picture with a mask is thus
    // a copy whose cut-out texels are black.)
    struct Level
    {
        int width, height;
        int shiftU, shiftV; // level 0's size over this one's, as powers of two (power-of-two textures)
        const std::uint32_t* texels;
        // For a picture with a mask, per texel: the largest alpha of it and its neighbours to the right, below
        // and diagonally (wrapping round), which no filtered sample there exceeds; else null. Where it is below
        // the filtered fill's threshold, any sample there is cut out.
        const std::uint8_t* strongest = nullptr;
    };
    int LevelCount() const { return int(levels_.size()); }
    const Level& GetLevel(int i) const { return levels_[std::size_t(i)]; }

    // Cuts the picture by a mask: each texel takes the mask's texel at the same relative place; a black
    // mask texel makes it transparent. The mask itself is not changed or kept.
    void SetMask(const Texture& mask);
    // Marks a texture as one that may be freed and cached (textures read from texture files get 1).
    void SetFlag(int flag) { flag_ = flag; }
    int Flag() const { return flag_; }
    // The per-texture test: true for flagged textures.
    bool Test() const { return flag_ != 0; }

    void AddRef() { ++refs_; }
    void Release();

private:
    Texture() = default;
    ~Texture() = default;
    void MakeLevels();

    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> texels_;
    std::vector<std::uint32_t> smaller_; // the levels after the first, one after another
    std::vector<std::uint32_t> multiplied_; // level 0 with its colours multiplied by alpha, when not all opaque
    std::vector<std::uint8_t> strongest_;    // the levels' Level::strongest, one after another
    std::vector<Level> levels_;
    bool masked_ = false;
    bool cut_ = false; // by SetMask
    bool loaded_ = false;
    int flag_ = 0;
    int refs_ = 0;
};

} // namespace r3d
