#include "ui/sdl/sound_file.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "ui/file_io.h"
#include "ui/sdl/voices.h"

namespace kr::sdl {
namespace {

// Far more than any effect needs (ten seconds of CD-quality stereo), far less than would hurt.
constexpr size_t kLargestFile = 2 * 1024 * 1024;

// What a sound effect needs and no more. Outside it SDL's converter is handed work out of all proportion to
// the file (a 100 Hz sound becomes 441 times longer) or sizes it cannot count.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;
constexpr int kMostChannels = 2;
constexpr double kLongestSeconds = 5;

// Why a decoded sound is no sound effect, or nothing when it is one.
std::optional<std::string> Unfit(const SDL_AudioSpec& wave, Uint32 length)
{
    if (wave.freq < kLowestRate || wave.freq > kHighestRate)
        return "częstotliwość " + std::to_string(wave.freq) + " Hz (dźwięk ma mieć " + std::to_string(kLowestRate) +
               ".." + std::to_string(kHighestRate) + " Hz)";
    if (wave.channels < 1 || wave.channels > kMostChannels)
        return std::to_string(wave.channels) + " kanałów (dźwięk ma mieć 1 lub 2)";
    const size_t frame = static_cast<size_t>(wave.channels) * SDL_AUDIO_BITSIZE(wave.format) / 8;
    const double seconds = static_cast<double>(length / frame) / wave.freq;
    if (seconds > kLongestSeconds) return "trwa ponad " + std::to_string(static_cast<int>(kLongestSeconds)) + " s";
    return std::nullopt;
}

std::vector<float> Decode(const std::string& bytes, std::string& problem)
{
    SDL_AudioSpec wave{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!SDL_LoadWAV_RW(stream, 1, &wave, &buffer, &length)) {
        problem = SDL_GetError();
        return {};
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> decoded(buffer, SDL_FreeWAV);
    // Checked before the converter sees it: SDL counts its work in an int, and a sound far off an effect's
    // measure overflows it.
    if (const std::optional<std::string> unfit = Unfit(wave, length)) {
        problem = *unfit;
        return {};
    }

    // Converted in one piece: SDL's streaming resampler drops the tail of a buffer it is flushed with.
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, wave.format, wave.channels, wave.freq, AUDIO_F32SYS, 1, Voices::kRate) < 0) {
        problem = SDL_GetError();
        return {};
    }
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&convert) != 0) {
        problem = SDL_GetError();
        return {};
    }
    std::vector<float> samples(static_cast<size_t>(convert.len_cvt) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    if (samples.empty()) problem = "no samples";
    return samples;
}

}  // namespace

std::vector<float> LoadSound(const std::filesystem::path& file, std::string& problem)
{
    // A sound the memory cannot hold silences only itself.
    try {
        const ui::FileRead read = ui::ReadRegularFile(file, kLargestFile);
        if (read.status != ui::FileRead::Status::Read) {
            problem = read.status == ui::FileRead::Status::Missing ? "brak pliku" : read.reason;
            return {};
        }
        return Decode(read.bytes, problem);
    } catch (const std::bad_alloc&) {
        problem = "za mało pamięci";
        return {};
    }
}

}  // namespace kr::sdl
