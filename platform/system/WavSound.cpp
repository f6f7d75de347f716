#include "WavSound.h"
#include "LittleEndian.h"
#include "FileBytes.h"

#include <algorithm>

namespace {

void PutU16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

bool Refuse(std::string& error, const char* reason)
{
    error = reason;
    return false;
}

constexpr std::uint32_t FormatPcm = 1;
constexpr std::uint32_t FormatExtensible = 0xFFFE;

} // namespace

bool WavSound::Decode(const std::uint8_t* data, std::size_t size, WavSound& sound, std::string& error)
{
    if (size < 12 || std::string(data, data + 4) != "RIFF" || std::string(data + 8, data + 12) != "WAVE")
        return Refuse(error, "Not a WAV file");
    WavSound result;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const std::string id(data + at, data + at + 4);
        const std::uint64_t length = LittleU32(data + at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = size - body;
        if (id == "fmt ") {
            if (length < 16 || length > available)
                return Refuse(error, "Damaged WAV file: bad format chunk");
            const std::uint8_t* f = data + body;
            std::uint32_t format = LittleU16(f);
            if (format == FormatExtensible && length >= 26)
                format = LittleU16(f + 24); // the first two bytes of the sub-format's GUID
            result.channels = static_cast<int>(LittleU16(f + 2));
            result.sampleRate = static_cast<int>(LittleU32(f + 4));
            result.bitsPerSample = static_cast<int>(LittleU16(f + 14));
            const int blockAlign = static_cast<int>(LittleU16(f + 12));
            if (format != FormatPcm)
                return Refuse(error, "Unsupported WAV file: not integer PCM");
            const int b = result.bitsPerSample;
            if ((b != 8 && b != 16 && b != 24 && b != 32) || result.channels < 1 || result.channels > 8 ||
                result.sampleRate < 1000 || result.sampleRate > 384000 || blockAlign != result.FrameBytes())
                return Refuse(error, "Unsupported WAV format");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return Refuse(error, "Damaged WAV file: data before format");
            const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(length, available));
            result.samples.assign(data + body, data + body + take - take % result.FrameBytes());
            sound = std::move(result);
            return true;
        }
        at = body + static_cast<std::size_t>(std::min<std::uint64_t>(length + (length & 1), available));
    }
    return Refuse(error, "Damaged WAV file: no sound data");
}

bool WavSound::Load(const std::string& path, WavSound& sound, std::string& error)
{
    std::string bytes;
    std::string why;
    if (!FileBytes::Read(path, bytes, FileLimit, &why))
        return Refuse(error, ("Could not read the sound file: " + why).c_str());
    return Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), sound, error);
}

std::string WavSound::Encode() const
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size());
    std::string out = "RIFF";
    PutU32(out, 36 + dataBytes + (dataBytes & 1));
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, FormatPcm);
    PutU16(out, static_cast<std::uint32_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate * FrameBytes()));
    PutU16(out, static_cast<std::uint32_t>(FrameBytes()));
    PutU16(out, static_cast<std::uint32_t>(bitsPerSample));
    out += "data";
    PutU32(out, dataBytes);
    out.append(samples.begin(), samples.end());
    if (dataBytes & 1)
        out += '\0';
    return out;
}
