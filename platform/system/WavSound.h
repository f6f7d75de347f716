#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A sound held as interleaved little-endian PCM samples: what a WAV file holds and what the sound
// player sends to the device.
struct WavSound
{
    int channels = 1;
    int sampleRate = 22050;
    int bitsPerSample = 16; // 8 (unsigned), 16, 24 or 32 (signed)
    std::vector<std::uint8_t> samples;

    int FrameBytes() const { return channels * bitsPerSample / 8; }
    std::size_t FrameCount() const { return FrameBytes() ? samples.size() / FrameBytes() : 0; }
    bool IsEmpty() const { return FrameCount() == 0; }

    // Reads a RIFF WAVE file of integer PCM. A file cut short inside its data gives the samples that
    // are there; anything else damaged or not PCM is refused with a reason.
    // A sound file larger than this is damaged, not data: it is refused before it is read.
    static constexpr std::uint64_t FileLimit = std::uint64_t{64} << 20;

    static bool Decode(const std::uint8_t* data, std::size_t size, WavSound& sound, std::string& error);
    static bool Load(const std::string& path, WavSound& sound, std::string& error);
    // The WAV file of the sound.
    std::string Encode() const;
};
