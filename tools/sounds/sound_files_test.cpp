/*
 * Checks the game's fourteen sound files from kr::kSoundFiles and the maker that builds them. Each
 * test loads the files with Load, which reads the bytes and parses them into a Wav, failing on any
 * header field that disagrees with the file. Samples are then scaled to full scale as doubles for
 * the level measures. The file tests check that each channel is short, mono 16-bit PCM at 44100
 * Hz, has headroom, and that the effects are balanced in loudness against one another. The last
 * test runs the maker into a temporary folder and compares its output byte for byte with the built
 * files.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "game/texts.h"

namespace {

// The header fields of the fmt chunk and the data chunk's samples; a file that is missing or
// unreadable leaves every field zero.
struct Wav {
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0, byteRate = 0;
    std::vector<int16_t> samples;
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

double Dbfs(double level) { return 20 * std::log10(level); }

// Largest absolute sample, in dBFS against 32768: a peak of 16384 gives 20·log10(0.5) ≈ -6.02,
// just inside the -6 dB headroom test.
double PeakDbfs(const std::vector<int16_t>& samples)
{
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return Dbfs(peak / 32768.0);
}

// Maps int16 samples onto [-1, 1), so that 0 dBFS is a full-scale square wave.
std::vector<double> FullScale(const std::vector<int16_t>& samples)
{
    std::vector<double> out;
    for (int16_t s : samples) out.push_back(s / 32768.0);
    return out;
}

// The RMS of each `seconds`-long stretch, one stretch starting every `step` samples, in dBFS.
std::vector<double> StretchesDbfs(const std::vector<double>& x, double seconds, size_t step)
{
    // At 44100 Hz a 0.1 s stretch is 4410 samples; a sound shorter than one stretch is measured as
    // a single stretch over all its samples.
    const size_t length = std::min(x.size(), static_cast<size_t>(seconds * 44100));
    std::vector<double> levels;
    // Only whole stretches are measured; a tail shorter than one stretch past the last start is
    // left out.
    for (size_t start = 0; start + length <= x.size(); start += step) {
        double energy = 0;
        for (size_t i = start; i < start + length; ++i) energy += x[i] * x[i];
        levels.push_back(Dbfs(std::sqrt(energy / static_cast<double>(length))));
    }
    return levels;
}

// How loud an effect sounds: the RMS of its loudest 100 ms, in dBFS.
double LoudnessDbfs(const std::vector<double>& x)
{
    // The 32-sample step slides the 100 ms window finely enough that the loudest stretch is found
    // to within under 1 ms.
    const std::vector<double> levels = StretchesDbfs(x, 0.1, 32);
    return *std::max_element(levels.begin(), levels.end());
}

// How long a sound is heard: until the end of its last 50 ms stretch louder than -45 dBFS.
double HeardSeconds(const std::vector<double>& x)
{
    const std::vector<double> levels = StretchesDbfs(x, 0.05, 64);
    double heard = 0;
    // Stretch i starts at sample i·64, so a last loud stretch at i = 100 gives 6400 / 44100 ≈
    // 0.145 s, plus its 0.05 s length, ≈ 0.195 s heard.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] > -45) heard = static_cast<double>(i * 64) / 44100 + 0.05;
    return heard;
}

// The part of a sound's energy that lies below `hz`: the frequency bins of one transform of the whole sound.
double EnergyBelow(const std::vector<double>& x, double hz)
{
    const auto n = static_cast<double>(x.size());
    double energy = 0;
    // Bin k sits at k·44100/n Hz; bin 0 (DC) is skipped. For a 1 s sound (n = 44100) and 150 Hz
    // this takes bins 1..149.
    for (double bin = 1; bin * 44100 / n < hz; ++bin) {
        const double coefficient = 2 * std::cos(2 * std::numbers::pi * bin / n);
        double s1 = 0, s2 = 0;
        for (double s : x) {
            // Goertzel recurrence: after the whole sound, s1 and s2 give the bin's squared
            // magnitude without a full transform.
            const double s0 = s + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        // The squared magnitude is doubled for the mirrored bin and divided by n, so by Parseval
        // it is in the same units as Energy and the two can be divided.
        energy += 2 * (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / n;
    }
    return energy;
}

double Energy(const std::vector<double>& x)
{
    double energy = 0;
    for (double s : x) energy += s * s;
    return energy;
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Little-endian read of `size` bytes at `offset`; bytes.at throws rather than read past the end.
uint32_t At(const std::string& bytes, size_t offset, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes.at(offset + static_cast<size_t>(i)));
    return value;
}

// Reads a RIFF WAVE file chunk by chunk, failing the test on any field that disagrees with the file.
Wav Parse(const std::string& bytes)
{
    Wav wav;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(At(bytes, 4, 4), bytes.size() - 8) << "RIFF size";
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
    // Walks chunks in order and stops when fewer than eight header bytes remain; unknown chunks
    // are stepped over.
    for (size_t chunk = 12; chunk + 8 <= bytes.size();) {
        const std::string id = bytes.substr(chunk, 4);
        const uint32_t size = At(bytes, chunk + 4, 4);
        EXPECT_LE(chunk + 8 + size, bytes.size()) << id << " runs past the end";
        if (id == "fmt ") {
            EXPECT_EQ(size, 16u);
            wav.format = static_cast<uint16_t>(At(bytes, chunk + 8, 2));
            wav.channels = static_cast<uint16_t>(At(bytes, chunk + 10, 2));
            wav.rate = At(bytes, chunk + 12, 4);
            wav.byteRate = At(bytes, chunk + 16, 4);
            wav.blockAlign = static_cast<uint16_t>(At(bytes, chunk + 20, 2));
            wav.bits = static_cast<uint16_t>(At(bytes, chunk + 22, 2));
        } else if (id == "data") {
            EXPECT_EQ(chunk + 8 + size, bytes.size()) << "nothing follows the samples";
            // Reads two bytes per sample and stops at the file's end even if the chunk's size
            // claims more.
            for (size_t i = 0; i + 1 < size && chunk + 9 + i < bytes.size(); i += 2)
                wav.samples.push_back(static_cast<int16_t>(At(bytes, chunk + 8 + i, 2)));
        }
        // RIFF pads each odd-sized chunk to an even length, so the pad byte is skipped too.
        chunk += 8 + size + (size & 1);
    }
    return wav;
}

Wav Load(const char* name)
{
    // The listed names carry their folder (as "dzwieki/bum.wav" does), so they are joined under
    // the sound folder's parent.
    const std::filesystem::path file = std::filesystem::path(KRUSZARKA_SOUND_FOLDER).parent_path() / name;
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << name;
    return std::filesystem::is_regular_file(file) ? Parse(ReadAll(file)) : Wav{};
}

// Fanfares and the explosion's rumble may run to two seconds; every other effect is over well within one.
double LongestSeconds(const std::string& file)
{
    // A name is matched by substring, so any file whose name contains either word gets the longer
    // limit.
    return file.find("koniec") != std::string::npos || file.find("bum") != std::string::npos ? 2.0 : 0.95;
}

TEST(SoundFiles, EveryChannelHasAShortPcmFileWithHeadroom)
{
    for (const char* name : kr::kSoundFiles) {
        SCOPED_TRACE(name);
        const Wav wav = Load(name);
        EXPECT_EQ(wav.format, 1) << "PCM";
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 44100u);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.blockAlign, 2);
        EXPECT_EQ(wav.byteRate, wav.rate * wav.blockAlign);
        // Stops here if the sound is too short, because the checks that follow index front() and
        // back().
        ASSERT_GE(wav.Seconds(), 0.2);
        EXPECT_LE(wav.Seconds(), LongestSeconds(name));
        EXPECT_LE(PeakDbfs(wav.samples), -6.0) << "two sounds at once must not clip";
        // Both ends must be exactly zero so a sound that starts or stops mid-mix makes no step.
        EXPECT_EQ(wav.samples.front(), 0) << "no click at the start";
        EXPECT_EQ(wav.samples.back(), 0) << "nor at the end";
    }
}

TEST(SoundFiles, TheEffectsAreEquallyLoudAndTheExplosionIsTheHeaviest)
{
    std::vector<double> loudness;
    // One loudness per channel; the spread between the quietest and the loudest may be at most 8
    // dB.
    for (const char* name : kr::kSoundFiles) loudness.push_back(LoudnessDbfs(FullScale(Load(name).samples)));
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LE(*loudest - *quietest, 8.0) << "no effect drowns another";

    const std::vector<double> boom = FullScale(Load("dzwieki/bum.wav").samples);
    const double boomDeep = EnergyBelow(boom, 150);
    for (const char* shotName : {"dzwieki/strzal1.wav", "dzwieki/strzal2.wav"}) {
        SCOPED_TRACE(shotName);
        const std::vector<double> shot = FullScale(Load(shotName).samples);
        const double shotDeep = EnergyBelow(shot, 150);
        EXPECT_GE(LoudnessDbfs(boom), LoudnessDbfs(shot) + 3) << "louder";
        EXPECT_GT(boomDeep, shotDeep) << "more of the deep notes";
        // Comparing the share of energy below 150 Hz, not only the total, keeps a merely longer
        // boom from passing.
        EXPECT_GT(boomDeep / Energy(boom), shotDeep / Energy(shot)) << "deeper, not only longer";
        EXPECT_GE(HeardSeconds(boom), 4 * HeardSeconds(shot)) << "a rumble that outlasts the shot's tail";
    }
}

TEST(SoundFiles, AllFourteenAtOnceStayBelowFullScale)
{
    // Sums the raw samples of all files aligned at their starts, the worst case of every channel
    // triggered at once; int holds fourteen 16-bit samples without overflow.
    std::vector<int> sum;
    for (const char* name : kr::kSoundFiles) {
        const Wav wav = Load(name);
        // The sum grows to the longest file; shorter files add nothing past their end.
        sum.resize(std::max(sum.size(), wav.samples.size()));
        for (size_t i = 0; i < wav.samples.size(); ++i) sum[i] += wav.samples[i];
    }
    int peak = 0;
    for (int s : sum) peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 32768) << "the mixer would clamp";
}

TEST(SoundFiles, TheMakerWritesTheSameBytesEveryTime)
{
    const std::filesystem::path again =
        std::filesystem::temp_directory_path() / ("kruszarka-sounds-" + std::to_string(::getpid()));
    const std::string command = std::string(KRUSZARKA_SOUND_MAKER) + " " + again.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* name : kr::kSoundFiles) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = std::filesystem::path(name).filename();
        const std::string built = ReadAll(std::filesystem::path(KRUSZARKA_SOUND_FOLDER) / file);
        ASSERT_FALSE(built.empty());
        // Byte equality catches any nondeterminism in the maker, such as unseeded noise.
        EXPECT_EQ(built, ReadAll(again / file));
    }
    std::filesystem::remove_all(again);
}

}  // namespace
