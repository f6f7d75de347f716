// Any bytes are either refused by the WAV reader or give a sound that stores and reads back the same.
#include "WavSound.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WavSound sound;
    std::string error;
    if (!WavSound::Decode(data, size, sound, error)) {
        if (error.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    if (sound.FrameBytes() <= 0 || sound.samples.size() % static_cast<std::size_t>(sound.FrameBytes()) != 0)
        std::abort();
    const std::string bytes = sound.Encode();
    WavSound again;
    if (!WavSound::Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), again, error) ||
        again.channels != sound.channels || again.bitsPerSample != sound.bitsPerSample ||
        again.sampleRate != sound.sampleRate || again.samples != sound.samples)
        std::abort();
    return 0;
}
